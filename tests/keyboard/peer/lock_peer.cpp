// A second running copy of the program for the device lock's test: its own simulated keyboard,
// the same lock file (the runtime folder comes with the environment). Driven line by line:
//   upload N   loads the keyboard, then uploads it all again; at its N-th read (0: never) it says
//              "holding" and waits for "go" in the middle of the upload, the lock held. Then
//              every exchange of the upload, one per line, and "done".
//   quit
#include "exchange_text.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/hid/mutex.h"
#include "keyboard/repository/korvane_config_repository.h"
#include "model/profile/keyboard_model.h"
#include "simulator.h"

#include <exception>
#include <iostream>
#include <string>

namespace {

using namespace std::chrono_literals;

void upload(korvane::KorvaneConfigRepository& repository, int holdAtRead)
{
    auto& sim = keyboard_sim::Simulator::instance();
    sim.reset({keyboard_sim::Model::us});
    const auto config = repository.loadAll();
    sim.clearLog();
    int reads = 0;
    sim.setReadHook([&] {
        if (++reads != holdAtRead)
            return;
        std::cout << "holding" << std::endl;
        std::string line;
        while (std::getline(std::cin, line) && line != "go") {
        }
    });
    repository.saveAll(config);
    sim.setReadHook({});
    for (const auto& line : testlink::exchangeTexts(sim.exchanges()))
        std::cout << line << '\n';
    std::cout << "done" << std::endl;
}

} // namespace

int main()
{
    try {
        korvane::keyboardModelList().fill();
        korvane::HidKeyboardService service{korvane::HidTiming{2000ms, 2000ms}};
        korvane::KorvaneConfigRepository repository{service, korvane::StorageWait{0ms, 50}};
        std::cout << "ready " << korvane::Mutex::process().fileLockPath() << std::endl;
        std::string command;
        while (std::cin >> command && command != "quit") {
            if (command == "upload") {
                int holdAtRead = 0;
                std::cin >> holdAtRead;
                upload(repository, holdAtRead);
            } else {
                std::cout << "unknown command " << command << std::endl;
            }
        }
    } catch (const std::exception& e) {
        std::cout << "failed " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
