#include "pfd-host/app_identity.h"
#include "pfd-host/main_window.h"
#include "pfd-host/tour.h"
#include "sim/sim_host.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include <string>

#include <string_view>

namespace {

constexpr char TourOption[] = "tour";

// The tour needs no display; the platform has to be chosen before the application starts.
bool AsksForTour(int argc, char** argv)
{
    constexpr std::string_view option = "--tour";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == option || argument.starts_with(std::string(option) + '='))
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tour = AsksForTour(argc, argv);
    if (tour)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, tour);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(ct380::pfd::OrganisationName));
    QApplication::setApplicationName(QString::fromLatin1(ct380::pfd::ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(CT380_VERSION));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(ct380::pfd::IconResource)));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A diagram editor over the sim host that starts the library's commands."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QString::fromLatin1(TourOption),
                      QStringLiteral("Without a display: start every command on the diagram and "
                                     "write a picture of each dialog and popup, with index.md, "
                                     "into <folder>."),
                      QStringLiteral("folder")});
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("The diagram file to open (*.pfd.json)."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    const QString file = files.isEmpty() ? QString() : files.front();

    if (parser.isSet(QString::fromLatin1(TourOption)))
        return ct380::pfd::RunTour(parser.value(QString::fromLatin1(TourOption)), file);

    ct380::sim::SimHost host;
    ct380::pfd::MainWindow window(host);
    window.show();
    if (file.isEmpty())
        window.NewExample();
    else
        window.OpenFile(file);
    return app.exec();
}
