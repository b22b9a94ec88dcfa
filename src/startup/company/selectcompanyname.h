#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

/// The company popup's first step: a name that the server accepts.
class selectCompanyName : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectCompanyName)

public:
    /// The company has no name yet, so the player cannot leave.
    SHOWN(bool, founding)
    {
        return presentName_.isEmpty();
    }
    SHOWN(QString, presentName)
    {
        return presentName_;
    }
    SHOWN(bool, checking)
    {
        return bool(checking_);
    }
    SHOWN(bool, accepted)
    {
        return companyName_.has_value();
    }
    SHOWN(QString, companyName)
    {
        return companyName_.value_or(QString());
    }

    Q_INVOKABLE void checkCompanyName(const QString& name);

private:
    void start() override;
    void saveCompanyName(const QString& name) { setState(companyName_, {name}); }

    QString presentName_;
    std::optional<QString> companyName_;
    Pending checking_;
};
