/*
 * Runs the web services until a stop signal arrives. The main thread blocks the stop signals,
 * creates the server, writes its address and keys to a file for games to read, and then sleeps in
 * sigwait. The signals must be blocked before the server exists, because new threads inherit the
 * mask of the thread that starts them. On a signal the file is removed and the server ends as the
 * lambda returns.
 */
#include "../Common/CommandLine.h"
#include "Apps/Services/Server/Database.h"
#include "Apps/Services/Server/Secrets.h"
#include "Apps/Services/Server/Server.h"
#include "Platform/Desktop/DesktopDevice.h"
#include "Platform/Desktop/DesktopPlatform.h"

#include <csignal>
#include <sys/prctl.h>

using namespace Lanternfold;

namespace
{
// What a game needs to reach the services, in the form of its deployment settings.
std::string DeploymentText(const Services::Server& server, bool developer)
{
    std::vector<std::string> names = {"User", "Statistic", "Shop"};
    if (developer)
        names.insert(names.end(), {"Lobby", "Admin"});
    Services::Json settings;
    // Indexing creates the missing levels, so the result has the form Services, then the service's
    // name, then BaseUri and ApiKey.
    for (const std::string& name : names)
        settings["Services"][name] = {{"BaseUri", server.BaseUri()}, {"ApiKey", server.ApiKey(name)}};
    return settings.dump(2) + "\n";
}

// Before any thread starts, so that the signals wait for the main one.
sigset_t HoldStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, stop);
    // Left unblocked, a signal would take its default action and end the process with the
    // deployment file still in place.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}
}

int main(int argc, char** argv)
{
    Services::ServerOptions options{.DataFolder = DesktopDevice::DefaultDataFolder() / "services"};
    std::filesystem::path deploymentFile;
    bool developer = false;
    bool withParent = false;

    CLI::App app("Lanternfold's web services, for this machine only. Runs until it is interrupted.",
                 "lanternfold-services");
    app.add_option("--data", options.DataFolder, "Where accounts, scores and keys are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--port", options.Port, "The port on 127.0.0.1; any free one without this")
        ->check(CLI::Range(0, 65535));
    app.add_option("--deployment", deploymentFile,
                   "Where to keep the address and keys for games while running; connection.json in the data folder "
                   "without this")
        ->type_name("FILE");
    app.add_flag("--developer", developer, "Tell games of the lobby and admin services too, for the developer console");
    app.add_flag("--with-parent", withParent, "Stop when the process that started this one ends");

    return RunProgram(app, argc, argv, [&] {
        const sigset_t stopSignals = HoldStopSignals();
        // SIGTERM is among the blocked signals, so the parent's end is picked up by sigwait like
        // any other stop and the file is still removed.
        if (withParent)
            prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Settled after parsing, so that the default follows a folder given with --data.
        if (deploymentFile.empty())
            deploymentFile = options.DataFolder / "connection.json";
        options.ContentFolder = DesktopPlatform::FindContent();

        const Services::Server server(options);
        // The address and keys come from the server, so the file can be written only once it
        // exists; a port that was left open is not known earlier.
        Services::Secrets::WritePrivateFile(deploymentFile, DeploymentText(server, developer));
        std::cout << "Listening on " << server.BaseUri()
                  << "; games connect with LANTERNFOLD_SERVICES=" << deploymentFile.string() << std::endl;

        int signal = 0;
        // Which of the three signals came makes no difference.
        sigwait(&stopSignals, &signal);
        // The server is still up here, so the file is gone before the address stops answering.
        std::filesystem::remove(deploymentFile);
        return 0;
    });
}
