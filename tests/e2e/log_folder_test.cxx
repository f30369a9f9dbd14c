// The log folder of Options / Configure: picked with the folder chooser, kept for the next run,
// and a folder that has gone reported with its path and the reason.
#include "expected_log.h"
#include "program_session.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const char FOLDER[] = "logs of the lab";

std::string file_text(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Picks the folder in the panel as a user does: Options / Configure, Choose Folder..., the
// folder's name typed into the chooser (it opens in the working directory), Enter to go into
// it, Enter again to take it, Close Panel.
void pick_log_folder(program_session& program, const std::string& name) {
    program.choose_menu("Options", "Configure");
    const window_id config = program.wait_for_window(CONFIG_TITLE);
    ASSERT_NE(config, 0u);
    ASSERT_TRUE(program.wait_until_drawn(config));
    program.click(config, config_form::choose_folder);
    ASSERT_NE(program.wait_for_window(FOLDER_CHOOSER_TITLE), 0u);
    program.type(name);
    program.key("Return");
    program.key("Return");
    ASSERT_TRUE(program.wait_for_no_window(FOLDER_CHOOSER_TITLE));
    program.click(config, config_form::close_panel);
    ASSERT_TRUE(program.wait_for_no_window(CONFIG_TITLE));
}

// Saves with Ctrl+S and returns the name of the file written into folder ("" when none).
std::string save_into(program_session& program) {
    program.forget_written_files();
    program.key("ctrl+s");
    return program.wait_for_written_file("log_", ".txt");
}

TEST(LogFolder, SetInThePanelKeptForTheNextRunAndAVanishedFolderReported) {
    program_session first;
    ASSERT_TRUE(first.start());
    const fs::path folder = fs::path(first.working_dir()) / FOLDER;
    ASSERT_TRUE(fs::create_directory(folder));
    ASSERT_TRUE(first.watch_folder(folder.string()));
    pick_log_folder(first, FOLDER);

    // The save lands in the folder; the log names it by its full path.
    const std::string name = save_into(first);
    ASSERT_FALSE(name.empty()) << "no log file in " << folder;
    EXPECT_TRUE(fs::exists(folder / name));
    EXPECT_FALSE(fs::exists(fs::path(first.working_dir()) / name)) << "nothing in the working folder";
    const std::string second = save_into(first);
    ASSERT_FALSE(second.empty());
    const std::vector<std::string> lines = lines_after_banner({second, file_text(folder / second)});
    EXPECT_EQ(lines, (std::vector<std::string>{SAVE_LINE, (folder / name).string(), ""}));
    first.key("ctrl+q");
    ASSERT_EQ(first.wait_for_exit(), 0);

    // The next run, with the same home, saves there at once.
    program_session next;
    ASSERT_TRUE(next.start(first.home_dir()));
    ASSERT_TRUE(next.watch_folder(folder.string()));
    fs::remove_all(folder);
    ASSERT_TRUE(fs::create_directory(folder));
    ASSERT_TRUE(next.watch_folder(folder.string()));
    const std::string after_restart = save_into(next);
    ASSERT_FALSE(after_restart.empty()) << "the next run did not save into " << folder;

    // The folder removed: both failure lines, no file; the next save, with the folder back, holds them.
    fs::remove_all(folder);
    next.key("ctrl+s");
    ASSERT_TRUE(fs::create_directory(folder));
    ASSERT_TRUE(next.watch_folder(folder.string()));
    const std::string later = save_into(next);
    ASSERT_FALSE(later.empty());
    const std::vector<std::string> failed = lines_after_banner({later, file_text(folder / later)});
    ASSERT_GE(failed.size(), 3u);
    const std::string tried_prefix = (folder / "log_").string();
    EXPECT_EQ(failed[failed.size() - 3], SAVE_LINE);
    EXPECT_EQ(failed[failed.size() - 2], "!File write failed.");
    const std::string reason = failed[failed.size() - 1];
    EXPECT_EQ(reason.rfind(tried_prefix, 0), 0u) << reason;
    const std::string ending = std::string(".txt: ") + std::strerror(ENOENT);
    EXPECT_EQ(reason.substr(reason.size() - std::min(reason.size(), ending.size())), ending) << reason;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
        << "only the later save's file";
}

} // namespace
