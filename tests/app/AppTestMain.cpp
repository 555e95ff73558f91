// The desktop tests' program. Before anything else it points HOME and the
// XDG folders at a temporary folder, so that no test reaches the real home
// folder, and runs headless. Run as "--settings-writer ..." it is the helper
// process of the settings tests instead.
#include "TemporaryHome.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstring>

int RunSettingsWriter(int argc, char** argv);

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--settings-writer") == 0) return RunSettingsWriter(argc, argv);

    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/ordovell-app-tests-XXXXXX"));
    if (!UseTemporaryHome(home)) return 2;

    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
