#include "logic/concrete/offline/entities/Account.h"
#include "platform/device/EncryptedLocalStore.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalDatabase.h"
#include "platform/device/TempDataDirectory.h"

#include "LogicTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace zarrow;
using namespace zarrow::platform;

// A child process converts a version 1.0 record again and again, each time from a fresh copy, and is killed at
// random moments. The record and the version that tells its form are written together, so whatever moment the kill
// hits, the next start reads either the old record or the converted one, never a converted version over old bytes.

namespace {

void installStores(const std::filesystem::path& dir) {
    LocalDatabase::install(LocalDatabase::open(dir));
    EncryptedLocalStore::install(EncryptedLocalStore::open(LocalDatabase::i()));
}

[[noreturn]] void convertForever(const std::filesystem::path& dir, const std::vector<uint8_t>& record, int out) {
    try {
        installStores(dir);
        for (;;) {
            KeyValueStore& kv = KeyValueStore::getLocal(Account::STORE_NAME);
            LocalDatabase::i().transaction([&] {
                EncryptedLocalStore::i().setItem(Account::DATA, record);
                kv.set(Account::INSTALLED, "true");
                kv.remove(Account::DATA_VERSION);
                kv.flush();
            });
            Account account;
            account.currentData();
            [[maybe_unused]] const ssize_t n = ::write(out, "c", 1);
        }
    } catch (const std::exception&) {
        [[maybe_unused]] const ssize_t n = ::write(out, "e", 1);
    }
    ::_exit(1);
}

// Waits up to a few seconds for the child's first finished conversion.
bool waitForByte(int fd, char& byte) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 5000) == 1 && ::read(fd, &byte, 1) == 1;
}

} // namespace

TEST(AccountCrash, AKilledConversionNeverPairsTheNewVersionWithTheOldRecord) {
    const std::vector<uint8_t> record = TempDataDirectory::read(LogicTest::dataFile("account_1_0.bin"));
    ASSERT_EQ(record.size(), 168u);
    TempDataDirectory dir;
    auto services = std::make_unique<RecordingServices>();
    RecordingServices* recording = services.get();
    auto previousServices = LogicServices::install(std::move(services));
    // The parent holds no connection to the directory's database while a child runs.
    auto previousDb = LocalDatabase::install(LocalDatabase::openInMemory());
    auto previousStore = EncryptedLocalStore::install(nullptr);

    std::mt19937 random(20240611);
    for (int round = 0; round < 25; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            convertForever(dir.path(), record, fds[1]);
        }
        ::close(fds[1]);
        char first = 0;
        const bool started = waitForByte(fds[0], first);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(fds[0]);
        ASSERT_TRUE(started && first == 'c') << "round " << round << ": the child did not convert";

        installStores(dir.path());
        {
            Account account;
            EXPECT_EQ(account.lives(), 5) << "round " << round;
            EXPECT_EQ(account.getLevels("Vellumar").size(), 2u) << "round " << round;
            EXPECT_FALSE(account.setAside()) << "round " << round << ": " << account.setAside()->reason;
        }
        LocalDatabase::install(LocalDatabase::openInMemory());
        EncryptedLocalStore::install(nullptr);
    }
    EXPECT_TRUE(recording->setAsides.empty());

    EncryptedLocalStore::install(std::move(previousStore));
    LocalDatabase::install(std::move(previousDb));
    LogicServices::install(std::move(previousServices));
}
