#pragma once

#include <QList>
#include <QString>
#include <concepts>

struct FormField {
    FormField(QString name, QString value) : name(std::move(name)), value(std::move(value)) {}
    FormField(QString name, std::integral auto value) : name(std::move(name)), value(QString::number(qint64(value))) {}
    bool operator==(const FormField&) const = default;

    QString name;
    QString value;
};

/// The fields of a request, in the order in which they are sent.
using Form = QList<FormField>;

QByteArray urlEncoded(const Form& form);
/// Base64 of the text's UTF-8 bytes, as the check fields of rewards carry it.
QString base64(const QString& text);
