/*
 * Turns the command line and the settings file into one Options value, or throws with the reason.
 * Help and version return early with nothing but their text. Otherwise the settings are loaded and
 * checked, and they alone decide whether a local world is used: it is when all the region links
 * are empty. Once that world's address is known, settingsFor() fills the links in.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

namespace {

// The first half becomes a part of the address in settingsFor(); the second is the key as
// readSettings() stores it, section before the slash.
constexpr std::pair<const char*, const char*> regionLinks[] = {
    {"ro", "servers/RO_LINK"}, {"eu", "servers/EU_LINK"}, {"us", "servers/US_LINK"}};
constexpr char authenticationPath[] = "/auth/1.0/public";

[[noreturn]] void refuse(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Read by hand, since QSettings would cut values at commas and semicolons and pass over broken lines.
ENV::Settings readSettings(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        refuse("cannot read the settings " + path + ": " + file.errorString());

    ENV::Settings settings;
    QString section;
    for (int number = 1; !file.atEnd(); ++number) {
        const auto line = QString::fromUtf8(file.readLine()).trimmed();
        // Only a whole line can be a comment; a semicolon after a value belongs to the value.
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        // Under "[servers]", the line "EU_LINK = a=b" is stored as "servers/EU_LINK" with the
        // value "a=b", since only the first equals sign divides. A line that begins with one has
        // no key and is refused.
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1).chopped(1);
        else if (line.indexOf('=') > 0)
            settings.insert(section + "/" + line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
        else
            refuse(QString("%1, line %2: expected [section] or key=value").arg(path).arg(number));
    }
    return settings;
}

void check(const Options& options)
{
    // Required with a local world as well, hence tested before the return below.
    if (options.settings.value("servers/SERVER_TOKEN").isEmpty())
        refuse("the settings lack servers/SERVER_TOKEN");
    if (options.usesLocalWorld())
        return;
    // One link that is filled in makes all of them required: with only EU_LINK set, the empty
    // RO_LINK is refused here.
    for (const auto& [region, key] : regionLinks) {
        const QString link = options.settings.value(key);
        if (!(link.startsWith("http://") || link.startsWith("https://")) || !link.endsWith(authenticationPath))
            refuse(QString("%1 must be an http or https address that ends in %2").arg(key, authenticationPath));
    }
}

} // namespace

Options Options::read(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Dunvarel, the haulage management game.");
    parser.addOptions({{{"h", "help"}, "Show this help."},
                       {"version", "Show the version."},
                       {"settings", "Read the settings from FILE.", "FILE"},
                       {"data", "Keep the preferences and the local world in DIR.", "DIR"},
                       {"time", "Start the local world's clock at this unix time.", "UNIX"}});
    // Unlike process(), parse() does not end the program on an error, so the caller gets the
    // exception.
    if (!parser.parse(arguments))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse("unexpected argument '" + parser.positionalArguments().first() + "'");
    if (parser.isSet("help"))
        return {parser.helpText()};
    if (parser.isSet("version"))
        return {"Dunvarel " + QCoreApplication::applicationVersion() + "\n"};
    // Text that is no number converts to 0, so "abc" is refused along with 0 and negative times.
    if (parser.isSet("time") && parser.value("time").toLongLong() <= 0)
        refuse("--time takes a unix time in seconds");

    Options options{{}, parser.value("settings"), parser.value("data"), parser.value("time")};
    // For a program in /opt/game/bin this gives /opt/game/share/dunvarel/local.ini.
    if (!parser.isSet("settings"))
        options.settingsFile = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/dunvarel/local.ini");
    options.settings = readSettings(options.settingsFile);
    check(options);
    return options;
}

bool Options::usesLocalWorld() const
{
    return std::ranges::all_of(regionLinks, [this](const auto& link) { return settings.value(link.second).isEmpty(); });
}

ENV::Settings Options::settingsFor(const QString& worldAddress) const
{
    // A copy, so that the links in the original stay empty and usesLocalWorld() keeps its answer.
    auto local = settings;
    // The region "eu" gets the world's address followed by "/eu/auth/1.0/public", the same ending
    // that check() demands of remote links.
    for (const auto& [region, key] : regionLinks)
        local[key] = worldAddress + "/" + region + authenticationPath;
    return local;
}
