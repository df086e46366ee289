/*
 * Tests file replacement, bounded reading and background writing against real folders and real
 * kernel failures. The step table names the points where a write can break; a test picks a step,
 * breaks it inside a child process and lets the child try to replace the file, and then the parent
 * looks at what is left on disk. The sabotage has to stay in a child because a system call filter
 * or a lowered hard limit stays with the process that set it.
 */
#include "runtime/files/files.h"

#include <csignal>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include "runtime/files/background.h"
#include "support/disk.h"
#include "support/process.h"
#include "support/test_device.h"

namespace runtime::files {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSubsetOf;

/// From now on the kernel answers this process's every call of `system_call` with `action`.
void sabotage(unsigned system_call, unsigned action) {
    // A matching call number falls through to `action`; any other skips one instruction and
    // reaches ALLOW.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, system_call, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, action),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{std::size(filter), filter};
    // Without NO_NEW_PRIVS the kernel refuses a filter from an unprivileged process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        throw std::runtime_error("cannot filter system calls");
    }
}

void set_limit(int resource, rlim_t value) {
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

// TRAP raises SIGSYS, which kills the process by default. ERRNO carries the error number in its
// low bits, so the call fails with EIO without being carried out.
void break_call(unsigned system_call, bool fatally) {
    sabotage(system_call, fatally ? SECCOMP_RET_TRAP : SECCOMP_RET_ERRNO | EIO);
}

struct Step {
    const char* name;
    void (*break_it)(bool fatally);
};

const Step kSteps[] = {
    {"open", [](bool fatally) { break_call(SYS_openat, fatally); }},
    {"first byte",
     [](bool fatally) {
         // A write beyond the size limit raises SIGXFSZ, which kills by default; once it is
         // ignored, the write fails with an error instead.
         if (!fatally) std::signal(SIGXFSZ, SIG_IGN);
         set_limit(RLIMIT_FSIZE, 0);
     }},
    {"half way",
     [](bool fatally) {
         if (!fatally) std::signal(SIGXFSZ, SIG_IGN);
         // Four of the eight bytes of "new game" fit, so the write stops in the middle.
         set_limit(RLIMIT_FSIZE, 4);
     }},
    {"sync", [](bool fatally) { break_call(SYS_fsync, fatally); }},
    {"rename",
     [](bool fatally) {
#ifdef SYS_rename
         break_call(SYS_rename, fatally);
#endif
#ifdef SYS_renameat
         break_call(SYS_renameat, fatally);
#endif
         // Which call a rename ends in depends on the architecture and the C library. Filters add
         // up and the strictest answer wins, so blocking one call does not free another.
         break_call(SYS_renameat2, fatally);
     }},
};

class Files : public ::testing::Test {
protected:
    bool replace_fails() const {
        try {
            replace(file, "new game");
        } catch (const std::system_error&) {
            return true;
        }
        return false;
    }

    TestDevice device;
    const std::filesystem::path folder = device.home / "not" / "yet";
    const std::filesystem::path file = folder / "game";
};

TEST_F(Files, WriteFailingAtAnyStepLeavesTheOldFileAndNothingElse) {
    replace(file, "old game");
    for (const Step& step : kSteps) {
        EXPECT_TRUE(in_child_process([&] {
            step.break_it(false);
            return replace_fails();
        })) << step.name;
        EXPECT_EQ(content_of(file), "old game") << step.name;
        // The exact listing also proves that a failed write removes its own draft.
        EXPECT_THAT(names_in(folder), ElementsAre("game")) << step.name;
    }
}

TEST_F(Files, KillAtAnyStepLeavesTheOldFileAndTheNextWriteClearsUp) {
    replace(file, "old game");
    for (const Step& step : kSteps) {
        const auto die_writing = [&] {
            // Death by SIGSYS or SIGXFSZ would otherwise dump core.
            set_limit(RLIMIT_CORE, 0);
            step.break_it(true);
            replace_fails();
            // Reached if the broken step did not kill the child, which then fails the expectation
            // below.
            return true;
        };
        EXPECT_FALSE(in_child_process(die_writing)) << step.name;
        EXPECT_EQ(content_of(file), "old game") << step.name;
        // A killed process cannot tidy up, so its draft may remain.
        EXPECT_THAT(names_in(folder), IsSubsetOf({"game", "game.tmp"})) << step.name;
    }
    // Shorter than "new game" on purpose: a leftover draft that was written over but not truncated
    // would still read "new game".
    replace(file, "new");
    EXPECT_EQ(content_of(file), "new");
    EXPECT_THAT(names_in(folder), ElementsAre("game"));
}

TEST_F(Files, DraftOfAnotherProcessIsLeftAlone) {
    put_file(folder / "game.tmp", "half a g");
    // `flock` belongs to the open file description, so a second `open` of the folder conflicts
    // with `replace` even within one process and stands in for another one.
    const int their_lock = open(folder.c_str(), O_RDONLY);
    ASSERT_EQ(flock(their_lock, LOCK_EX), 0);
    EXPECT_TRUE(replace_fails());
    EXPECT_EQ(content_of(folder / "game.tmp"), "half a g");

    close(their_lock);
    EXPECT_FALSE(replace_fails());
}

TEST_F(Files, ReadTellsAMissingFileFromOneItCannotRead) {
    EXPECT_EQ(read(file, 100), std::nullopt);
    put_file(file, "old game");
    EXPECT_EQ(read(file, 3), "old");

    // Opening a pipe that has no writer normally blocks, so a careless `read` would hang here
    // rather than throw.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_THROW(read(folder / "pipe", 100), std::system_error);
    EXPECT_THROW(read(folder, 100), std::system_error);
}

TEST_F(Files, SlowDiskGetsOnlyTheNewestWriteOfEachFile) {
    std::promise<void> disk_ready;
    const std::future<void> readiness = disk_ready.get_future();
    std::vector<std::string> written;
    const auto write = [&](const char* path, const char* content) {
        write_in_background(path,
                            [&written, content] { return [&written, content] { written.emplace_back(content); }; });
    };
    // Holds up the background writes until all three later ones are queued; "a2" then takes the
    // place of "a1", which is never carried out.
    write_in_background("slow", [&] {
        readiness.wait();
        return Aftermath();
    });
    write("a", "a1");
    write("b", "b1");
    write("a", "a2");
    disk_ready.set_value();
    wait_for_writes();
    EXPECT_THAT(written, ElementsAre("a2", "b1"));
}

TEST_F(Files, ExitWaitsForTheWriteUnderWay) {
    EXPECT_TRUE(in_child_process([&]() -> bool {
        write_in_background(file, [&] {
            usleep(50'000);
            replace(file, "last game");
            return Aftermath();
        });
        // Exits while the write is still asleep, so the file can appear only if exit waits for it.
        std::exit(0);
    }));
    EXPECT_EQ(content_of(file), "last game");
}

}  // namespace
}  // namespace runtime::files
