// Import files for the benchmarks: targets log-uniform from 10 ohms to 1 megohm, in whole ohms (an
// import skips a fractional target), one a line, each with a label, from a fixed seed so that every
// run reads the same file.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

inline bool write_targets_file(const std::string& path, int count) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::mt19937 generator(20240607);
    std::uniform_real_distribution<double> decades(1, 6);
    bool written = true;
    for (int i = 1; i <= count && written; i++)
        written = std::fprintf(file, "%ld R%i\n", static_cast<long>(std::pow(10, decades(generator))), i) > 0;
    return std::fclose(file) == 0 && written;
}
