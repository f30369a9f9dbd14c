// Text files line by line, as imports and parts files read them: lines end at LF (a CR right before
// it is part of the line end), the last line may have no line end, and an editor's byte-order mark
// at the start of the file is not part of the first line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

// Takes a line (without its line end) and its number, counted from 1. Returns false to stop reading.
typedef std::function<bool(const std::string& line, std::size_t number)> line_taker;

// Puts lines together from a file's bytes as they arrive, whatever their length.
class line_reader {
public:
    explicit line_reader(line_taker take) : take_(std::move(take)) {}

    // Takes the next bytes of the file. Returns false once a line's taker has asked to stop.
    bool feed(const char* data, std::size_t size);

    // Takes the last line if it has no line end. Returns false when reading had been stopped.
    bool finish();

private:
    bool take_line();

    line_taker take_;
    std::string line_;
    std::size_t number_ = 0;
    bool stopped_ = false;
};

// Reads the whole file through a line reader. Returns 0, or the errno value of a failed read (EIO
// when the system gave none); the lines before the failure have been taken.
int read_lines(std::FILE* file, line_taker take);
