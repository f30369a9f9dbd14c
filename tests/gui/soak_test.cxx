// A long session in one run: the same file of 10,000 targets imported five times over. The log
// must stay exactly the newest 10,000 lines, a save must hold them, and memory must not creep up
// from one import to the next.
#include "combination_table.h"
#include "import_action.h"
#include "log_actions.h"
#include "lookup_report.h"
#include "main_window_fixture.h"
#include "query_text.h"

#include <dirent.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define RESCOMBO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RESCOMBO_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef RESCOMBO_ADDRESS_SANITIZER
// AddressSanitizer's allocator answers mallinfo2 with zeros, but counts its live allocations itself.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

const int TARGETS = 10000;
const int IMPORTS = 5;
// The import whose memory the later ones are held to.
const int SETTLED_AFTER = 3;

// The memory the program's allocations hold now, in KiB: what the allocator keeps free for later
// is no part of it (the reports in flight between the window's threads took at their peak as much
// as the two threads' scheduling made them, and AddressSanitizer holds freed blocks back to catch a
// late use). The same count in both builds.
long kept_kib() {
#ifdef RESCOMBO_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

void collect(const char* line, void* context) {
    static_cast<std::vector<std::string>*>(context)->push_back(line);
}

std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2)
        lines.push_back(bytes.substr(begin, end - begin));
    if (begin != bytes.size())
        lines.push_back(bytes.substr(begin) + " (without CR LF)");
    return lines;
}

std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(d))
            if (entry->d_name[0] != '.')
                names.push_back(entry->d_name);
        closedir(d);
    }
    return names;
}

class Soak : public main_window_test {
protected:
    void SetUp() override {
        main_window_test::SetUp();
        char name[] = "/tmp/rescombo-soak-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        char here[4096];
        ASSERT_NE(getcwd(here, sizeof here), nullptr);
        previous_dir = here;
    }

    void TearDown() override {
        if (chdir(previous_dir.c_str()) != 0)
            ADD_FAILURE() << "cannot return to " << previous_dir;
        for (const std::string& name : files_in(folder))
            std::remove((folder + "/" + name).c_str());
        rmdir(folder.c_str());
    }

    std::string folder;
    std::string previous_dir;
};

} // namespace

TEST_F(Soak, FiveImportsOfTenThousandTargetsKeepTheNewestLinesInBoundedMemory) {
    // Targets all over the table, most with a few result lines, each headed by its own label.
    std::string file;
    std::vector<std::string> one_import; // every line one import writes, in order
    std::vector<std::size_t> report_starts;
    for (int i = 0; i < TARGETS; i++) {
        const std::string text = std::to_string(10 + (i * 7919) % 200000) + " S" + std::to_string(i);
        file += text + "\r\n";
        report_starts.push_back(one_import.size());
        write_lookup_report(*res_table(),
                            query_from_text(text.c_str(), tolerance->value(), v_app->value(), true), collect,
                            &one_import);
    }
    // A report has dropped out once any of its lines is gone, the summary line being in.
    const std::size_t first_kept = one_import.size() + 1 - browser_log::LINE_MAX;
    const auto dropped = std::count_if(report_starts.begin(), report_starts.end(),
                                       [&](std::size_t s) { return s < first_kept; });
    one_import.push_back("Import: " + std::to_string(TARGETS) + " targets; " + std::to_string(dropped) +
                         " of their reports no longer fit the log: save after each import, or use "
                         "rescombo-cli --import");
    // Each import writes more lines than the log holds, so the newest lines after the last import
    // are the end of one import's lines.
    ASSERT_GT(one_import.size(), static_cast<std::size_t>(browser_log::LINE_MAX));
    const std::vector<std::string> newest(one_import.end() - browser_log::LINE_MAX, one_import.end());
    std::printf("%zu log lines per import\n", one_import.size());
    one_import.clear();
    one_import.shrink_to_fit();
    const std::string path = folder + "/targets.txt";
    {
        std::ofstream out(path, std::ios::binary);
        out << file;
    }

    std::vector<long> resident;
    for (int pass = 0; pass < IMPORTS; pass++) {
        fc_callback(path.c_str());
        resident.push_back(kept_kib());
    }

    const std::vector<std::string> log = log_lines();
    ASSERT_EQ(log.size(), static_cast<std::size_t>(browser_log::LINE_MAX));
    ASSERT_EQ(central_log->lines(), browser_log::LINE_MAX);
    EXPECT_TRUE(log == newest) << "the log is not the newest 10,000 lines in order";

    // The save pushes the oldest line out for its own first line, which ends the file.
    ASSERT_EQ(chdir(folder.c_str()), 0);
    button_save_log_file(nullptr);
    std::vector<std::string> saved_names;
    for (const std::string& name : files_in(folder))
        if (name.rfind("log_", 0) == 0)
            saved_names.push_back(name);
    ASSERT_EQ(saved_names.size(), 1u);
    std::ifstream in(folder + "/" + saved_names[0], std::ios::binary);
    const std::vector<std::string> saved =
        crlf_lines(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    ASSERT_EQ(saved.size(), static_cast<std::size_t>(browser_log::LINE_MAX));
    EXPECT_EQ(saved.back(), "Log file save name:");
    EXPECT_TRUE(std::vector<std::string>(saved.begin(), saved.end() - 1) ==
                std::vector<std::string>(log.begin() + 1, log.end()))
        << "the file does not hold the log's lines";

    // From the first import on the log is full: later imports replace its lines one for one, and
    // the memory of a dropped line serves a new one. The imports run on a worker thread, whose
    // allocations settle over the first imports: the later imports are measured against the
    // third. Allowed beyond that is 256 KiB, for what the threads' scheduling leaves in flight
    // when an import ends. About 200,000 lines pass through the log in each import, so a leak of
    // two bytes a line would already exceed it by the last import.
    const long SLACK_KIB = 256;
    std::printf("memory kept after each import (KiB):");
    for (long kib : resident)
        std::printf(" %ld", kib);
    std::printf("\n");
    const long settled = resident[SETTLED_AFTER - 1];
    ASSERT_GT(settled, 0);
    EXPECT_LE(resident.back(), settled + SLACK_KIB);
}
