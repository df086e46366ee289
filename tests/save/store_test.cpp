/*
 * Plays whole runs one after another and checks which game comes back from the local store and the
 * backup. Between runs the tests swap, cut, lock or delete the files, or move the clock, and the
 * amount of money tells the games apart. The local store is read at start-up and the backup when
 * play is pressed. Files that cannot be decoded or read must be kept under another name, so that
 * later saves do not overwrite them.
 */
#include <cmath>
#include <csignal>
#include <optional>

#include "runtime/amf3/writer.h"
#include "save/saving.h"
#include "support/disk.h"
#include "support/lent.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class Stores : public Saving {
protected:
    void save_with_money(double money) {
        play([&] {
            main_param::total_many = money;
            // Does not wait for the write, so the end of the run has to let it finish.
            save::autosave();
        });
    }

    void expect_money_in_next_run(double money) {
        play([&] { EXPECT_EQ(main_param::total_many, money); });
    }
};

TEST_F(Stores, FirstRunSavesNothingUntilTheBackupWasLookedFor) {
    fs::remove(documents);
    launch([&] {
        // Nothing may appear on disk yet, not even the folders, because a backup that has not been
        // looked for could be overwritten.
        autosave();
        EXPECT_THAT(names_in(device.home), IsEmpty());

        press_play();
        EXPECT_THAT(device.traces, ElementsAre("Game was not saved!"));
        autosave();
        EXPECT_THAT(names_in(data), ElementsAre(local_store.filename()));
        EXPECT_THAT(names_in(documents), ElementsAre(backup.filename()));
        EXPECT_EQ(device.permission_requests, 0);
    });
}

TEST_F(Stores, BackupIsReadOnlyAtTheTitleMenuAndOnlyWithoutALocalGame) {
    save_with_money(1);
    const std::string older = content_of(backup);
    save_with_money(2);
    // The backup now holds the game of 1 and the local store that of 2.
    put_file(backup, older);
    expect_money_in_next_run(2);

    put_file(local_store, "\x0A\x0B\x01\x01");  // an empty record
    launch([&] {
        // The empty record leaves the money at 0 here; the backup comes in only with play.
        EXPECT_EQ(main_param::total_many, 0);
        press_play();
        EXPECT_EQ(main_param::total_many, 1);
        EXPECT_THAT(device.traces, ElementsAre("Game save found:"));
    });
}

TEST_F(Stores, OfTwoGamesTheOneSavedLastIsRestoredAndTheLocalStoreWhenThatCannotBeTold) {
    // As a build of any age writes a game: with the time of saving, or without.
    const auto game = [](double money, std::optional<double> saved_at) {
        runtime::amf3::Writer writer;
        writer.begin_object();
        writer.member("have_save");
        writer.number(1);
        writer.member("MP_total_many");
        writer.number(money);
        if (saved_at) {
            writer.member("saved_at");
            writer.number(*saved_at);
        }
        writer.member("poproshaika_note");
        // Makes the record longer than 100 bytes, since a backup up to that size is not taken for
        // a save.
        writer.string(std::string(100, '.'));
        writer.end_object();
        return writer.take_bytes();
    };
    const double now = device.clock;
    // Money 1 stands for the local game, 2 for the backup. The backup wins only with a later time
    // that is not ahead of the clock: `now` is accepted, `now + 1` is not. Equal times, NaN or no
    // time in the backup leave the local game, while a local game without a time loses to a dated
    // backup.
    const struct {
        std::optional<double> local_saved_at, backup_saved_at;
        double money;
    } cases[] = {{{}, {}, 1},    {7e11, 7e11, 1}, {7e11, 8e11, 2},    {{}, 8e11, 2},        {8e11, 7e11, 1},
                 {7e11, NAN, 1}, {7e11, now, 2},  {7e11, now + 1, 1}, {now + 1, now + 2, 1}};
    for (const auto& each : cases) {
        put_file(local_store, game(1, each.local_saved_at));
        put_file(backup, game(2, each.backup_saved_at));
        expect_money_in_next_run(each.money);
    }
}

TEST_F(Stores, BackupOfAHundredBytesHoldsNoSave) {
    std::string record = "\x0A\x0B\x01\x1BMP_total_many\x04\x07\x01";
    for (const int size : {100, 101}) {
        // The record itself is far shorter; the zero bytes added behind it do not disturb
        // decoding, so only the size decides.
        record.resize(size);
        put_file(backup, record);
        expect_money_in_next_run(size == 100 ? 0 : 7);
    }
    // The short backup was not put aside as damaged either.
    EXPECT_THAT(names_in(documents), ElementsAre(backup.filename()));
}

TEST_F(Stores, DesktopLayoutWritesNoBackup) {
    const Lent desktop(Main::desk, 1);
    save_with_money(5);
    EXPECT_THAT(names_in(documents), IsEmpty());
    expect_money_in_next_run(5);
}

TEST_F(Stores, LocalStoreCutShortIsKeptAndTheBackupTakesOver) {
    save_with_money(42);
    const std::string whole = content_of(local_store);
    int kept = 0;
    // Starts with an empty file and ends with a single byte missing, in ever smaller steps of
    // three quarters.
    for (std::size_t missing = whole.size(); missing > 0; missing = missing * 3 / 4) {
        const std::string cut = whole.substr(0, whole.size() - missing);
        put_file(local_store, cut);
        launch([&] {
            EXPECT_EQ(main_param::total_many, 0);
            press_play();
            EXPECT_EQ(main_param::total_many, 42);
            // Writes a fresh local store beside the damaged copy.
            save::autosave();
        });
        // The first copy has no number, the second is ".2.damaged" and so on, so earlier copies
        // are not overwritten.
        const std::string number = ++kept == 1 ? "" : "." + std::to_string(kept);
        EXPECT_EQ(content_of(local_store.string() + number + ".damaged"), cut);
    }
    // All the kept copies and the live store.
    EXPECT_EQ(names_in(data).size(), kept + 1);
}

TEST_F(Stores, DamagedBackupRestoresNothingAndIsKept) {
    save_with_money(42);
    fs::remove(local_store);
    fs::resize_file(backup, fs::file_size(backup) - 1);
    const std::string damaged = content_of(backup);
    launch([&] {
        ::testing::internal::CaptureStderr();
        press_play();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, HasSubstr("rsweks2.bin2.damaged"));
        // The first line break is the last character, so the message is exactly one line.
        EXPECT_EQ(said.find('\n'), said.size() - 1);
        EXPECT_EQ(main_param::total_many, 0);
        save::autosave();
    });
    EXPECT_EQ(content_of(documents / "rsweks2.bin2.damaged"), damaged);
    EXPECT_TRUE(fs::exists(backup));
}

TEST_F(Stores, KillWhileSavingLeavesAWholeGameInEachStore) {
    save_with_money(1);
    // Fifteen kills, from 0 to 9.8 ms after the save began, to catch the write at different
    // stages.
    for (int delay_us = 0; delay_us < 10'000; delay_us += 700) {
        EXPECT_FALSE(in_child_process([&] {
            set_up_model();
            save::start_up();
            full_save::set_up();
            // The same money as before, since either the old or the new game may survive the kill;
            // filling the other fields makes the new one larger to write.
            main_param::total_many = 1;
            save::autosave();
            usleep(delay_us);
            // Returns only if the kill failed, and then fails the expectation.
            return raise(SIGKILL) == 0;
        }));
        launch([] { EXPECT_EQ(main_param::total_many, 1); });
        EXPECT_TRUE(runtime::amf3::decode(content_of(backup)));
    }
    // A save that runs to its end must also clear away the drafts left by the kills.
    save_with_money(2);
    EXPECT_THAT(names_in(data), ElementsAre(local_store.filename()));
    EXPECT_THAT(names_in(documents), ElementsAre(backup.filename()));
}

/// Begins with a game of 42 money in both stores, and as a user whom permissions bind.
class Permissions : public Stores {
protected:
    Permissions() {
        // Root ignores file permissions, so it is given up first; the files then belong to the
        // user who is going to be locked out of them.
        give_up_root(device.home);
        save_with_money(42);
        old_game = content_of(backup);
    }

    static void lock(const fs::path& path) { fs::permissions(path, fs::perms::none); }
    static void unlock(const fs::path& path) { fs::permissions(path, fs::perms::owner_all); }

    /// Plays on while `obstacle` bars the way to the backup, in this run and the next, and then without it.
    void expect_backup_to_outlast(const fs::path& obstacle) {
        lock(obstacle);
        play([&] {
            EXPECT_GT(device.permission_requests, 0);
            main_param::total_many = 7;
            autosave();
            // The failed backup is reported, but the local store still takes the game, as the next
            // run shows.
            EXPECT_THAT(device.traces, Contains(StartsWith("Сбой сохранения ")));
        });
        expect_money_in_next_run(7);
        // A second run meets the obstacle too and must leave the old backup just as untouched.
        save_with_money(8);
        unlock(obstacle);
        EXPECT_EQ(content_of(backup), old_game);

        // With the way free, the old backup is moved to ".unread" before a new one is written.
        // Saving twice proves that the second save does not replace the kept copy.
        save_with_money(9);
        save_with_money(10);
        EXPECT_THAT(names_in(documents), ElementsAre("rsweks2.bin2", "rsweks2.bin2.unread"));
        EXPECT_EQ(content_of(documents / "rsweks2.bin2.unread"), old_game);
        // Without the local store the money can come only from the new backup.
        fs::remove(local_store);
        expect_money_in_next_run(10);
    }

    std::string old_game;
};

TEST_F(Permissions, UnreadableBackupSurvivesThisRunAndLaterOnes) {
    // With no local game left, the locked backup is the only copy of the old one.
    fs::remove(local_store);
    expect_backup_to_outlast(backup);
}

TEST_F(Permissions, SoDoesOneInAFolderThatCannotBeEntered) {
    fs::remove(local_store);
    expect_backup_to_outlast(documents);
}

TEST_F(Permissions, SoDoesOneBesideALocalGame) {
    expect_backup_to_outlast(backup);
}

TEST_F(Permissions, UnreadableLocalStoreIsKeptAndTheBackupTakesOver) {
    lock(local_store);
    expect_money_in_next_run(42);
    save_with_money(43);
    launch([] { EXPECT_EQ(main_param::total_many, 43); });
    const fs::path kept = local_store.string() + ".unread";
    // The kept file still has the permissions of the locked one, so it must be unlocked before it
    // can be read.
    unlock(kept);
    // `old_game` was read from the backup, but both stores received the same bytes.
    EXPECT_EQ(content_of(kept), old_game);
}

TEST_F(Permissions, UnwritableFolderCostsOnlyItsOwnFileAndTheNextAutosaveTriesAgain) {
    for (const fs::path& stuck : {local_store, backup}) {
        const fs::path& other = stuck == backup ? local_store : backup;
        play([&] {
            const std::string before = content_of(stuck);
            // Files in the folder can still be read, but none can be created, renamed or removed.
            fs::permissions(stuck.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
            main_param::total_many += 1;
            autosave();
            EXPECT_THAT(device.traces, ElementsAre(StartsWith("Сбой сохранения ")));
            // Only trouble with the backup asks the user for permission.
            EXPECT_EQ(device.permission_requests, stuck == backup ? 1 : 0);
            EXPECT_EQ(content_of(stuck), before);
            EXPECT_NE(content_of(other), before);

            // Unlocked within the same run, so it is the next autosave, not a restart, that brings
            // both files level.
            unlock(stuck.parent_path());
            autosave();
            EXPECT_EQ(content_of(stuck), content_of(other));
            EXPECT_THAT(names_in(stuck.parent_path()), ElementsAre(stuck.filename()));
        });
    }
}

TEST_F(Permissions, GameThatOnlyTheBackupCouldKeepWinsOverTheLocalStoreThatFellBehind) {
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
    // Gives the backup a later time than the local store, which stays at 42.
    device.pass(60'000);
    save_with_money(43);
    expect_money_in_next_run(43);

    unlock(data);
    device.pass(60'000);
    save_with_money(44);
    EXPECT_EQ(content_of(local_store), content_of(backup));
    expect_money_in_next_run(44);
}

TEST_F(Permissions, ABackupStampedByAClockThatRanAheadLosesToTheLocalGameSavedSince) {
    constexpr double kYearMs = 365 * 24 * 3'600'000.0;
    // Both stores get the game of 43 with a time one year ahead.
    device.clock += kYearMs;
    save_with_money(43);
    device.clock -= kYearMs;
    // Now 44 reaches the local store alone. The backup bears the later time, but one ahead of the
    // clock, so it is not believed.
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec);
    device.pass(60'000);
    save_with_money(44);
    expect_money_in_next_run(44);
}

TEST_F(Permissions, BackupInAReadOnlyFolderIsStillRestored) {
    fs::remove(local_store);
    // Restoring must manage without writing anything beside the backup.
    fs::permissions(documents, fs::perms::owner_read | fs::perms::owner_exec);
    expect_money_in_next_run(42);
    unlock(documents);
}

}  // namespace
