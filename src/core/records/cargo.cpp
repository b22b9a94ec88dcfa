#include "core/records/cargo.h"

namespace {

/// These lists arrive as an array, as an array inside another, or as a JSON text that holds either.
template <class T>
QList<T> looseList(const Json& response, const QString& path)
{
    const Json outer = response.at(path).unwrapped();
    const auto items = outer.items();
    const Json inner = items.size() == 1 ? items.first().unwrapped() : Json();
    return (inner.isArray() ? inner : outer).list<T>();
}

} // namespace

QList<Warehouse> Warehouse::storeJson(const Json& response)
{
    return looseList<Warehouse>(response, "data.cargos");
}

QList<CompanyDemand> CompanyDemand::storeJson(const Json& response)
{
    return looseList<CompanyDemand>(response, "data");
}

QList<LocalCompany> LocalCompany::storeJson(const Json& response)
{
    return looseList<LocalCompany>(response, "data");
}
