#include "fewest_run.h"

#include "bom_file.h"
#include "combination_pick.h"
#include "combination_table.h"
#include "fewest_report.h"
#include "fewest_solver.h"
#include "parts_file.h"
#include "standard_output.h"
#include "target_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Time kept back from the solver for reading the answer and writing the report.
const double REPORT_RESERVE_SECONDS = 0.3;

int file_failure(const std::string& message) {
    flush_standard_output();
    std::fprintf(stderr, "%s: %s\n", PROGRAM_NAME, message.c_str());
    return 1;
}

std::string file_name_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The set's name: the E-series' own (E24+E96 for the union), or the parts file's.
std::string set_name_of(const fewest_request& request) {
    if (request.parts)
        return file_name_of(request.parts_path);
    return series_name(request.series_code);
}

bool read_values(const std::string& path, std::vector<std::int64_t>& milliohms) {
    std::string error;
    if (read_parts_file(path.c_str(), milliohms, error))
        return true;
    file_failure(error);
    return false;
}

// A board's resistors: its summary goes to standard error at once, before the search.
bool read_board(const fewest_request& request, target_list& list) {
    bom_read read;
    std::string error;
    if (!read_bom_file(request.bom_path, read, &error)) {
        file_failure(error);
        return false;
    }
    for (const std::string& line : bom_summary_lines(read))
        std::fprintf(stderr, "%s\n", line.c_str());
    for (const bom_target& target : read.targets)
        list.targets.push_back({target.references, target.milliohms, false, {}});
    return true;
}

bool read_targets(const fewest_request& request, target_list& list) {
    if (request.bom)
        return read_board(request, list);
    if (!request.import) {
        for (std::int64_t milliohms : request.target_milliohms)
            list.targets.push_back({"", milliohms, false, {}});
        return true;
    }
    const bool from_standard_input = request.import_path == "-";
    const std::string name = from_standard_input ? "standard input" : request.import_path;
    std::FILE* file = from_standard_input ? stdin : std::fopen(request.import_path.c_str(), "rb");
    if (!file) {
        file_failure(name + ": " + std::strerror(errno));
        return false;
    }
    const int reason = read_target_list(file, list);
    if (!from_standard_input)
        std::fclose(file);
    if (reason)
        file_failure(name + ": " + std::strerror(reason));
    return reason == 0;
}

void write_lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        write_output_line(line.data(), line.size());
}

} // namespace

int run_fewest(const fewest_request& request, std::chrono::steady_clock::time_point started) {
    fewest_problem problem{{}, {}, request.allowed, {}, request.value_cost};
    if (request.parts) {
        if (!read_values(request.parts_path, problem.set_milliohms))
            return 1;
    } else {
        res_create_set(request.series_code);
        problem.set_milliohms = res_set_members();
    }
    if (request.have && !read_values(request.have_path, problem.held_milliohms))
        return 1;
    target_list list;
    if (!read_targets(request, list))
        return 1;
    const std::string summary = import_summary_line(list.summary);
    if (list.targets.empty()) {
        if (list.summary.skipped > 0)
            std::fprintf(stderr, "%s\n", summary.c_str());
        return file_failure("no targets");
    }
    for (const listed_target& target : list.targets)
        problem.targets.push_back({target.milliohms, target.own_tolerance ? target.own_tolerance_percent
                                                                          : request.tolerance_percent});

    const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const fewest_answer answer =
        find_fewest_values(problem, request.seconds - spent - REPORT_RESERVE_SECONDS);

    std::vector<std::int64_t> available;
    std::set_union(answer.chosen_milliohms.begin(), answer.chosen_milliohms.end(),
                   problem.held_milliohms.begin(), problem.held_milliohms.end(),
                   std::back_inserter(available));
    const lookup_order order(values_of_set_and_held(problem), request.allowed);
    fewest_report report{set_name_of(request),
                         request.tolerance_percent,
                         request.allowed,
                         answer.chosen_milliohms,
                         request.have,
                         answer.proven,
                         request.seconds,
                         answer.values_bound,
                         request.value_cost,
                         answer.cost_bound,
                         {}};
    for (std::size_t t = 0; t < list.targets.size(); t++) {
        fewest_report_target line{list.targets[t].label, list.targets[t].milliohms, false, {}};
        line.reachable = pick_combination(line.target, answer.candidates[t], available, order, line.shown);
        report.targets.push_back(line);
    }
    if (request.csv) {
        write_output_line(FEWEST_CSV_HEADER, std::strlen(FEWEST_CSV_HEADER));
        write_lines(fewest_csv_rows(report));
    } else {
        write_lines(fewest_report_lines(report));
    }
    flush_standard_output();
    if (list.summary.skipped > 0)
        std::fprintf(stderr, "%s\n", summary.c_str());
    return 0;
}
