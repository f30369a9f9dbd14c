#include "parts_file.h"

#include "line_reader.h"
#include "resistance_text.h"
#include "target_value.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// A refused word is shown up to this many bytes: a binary file chosen by mistake must not turn
// into one enormous log line.
const std::size_t SHOWN_WORD_MAX = 40;

// Words are parted by blanks and tabs.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A word as a message shows it: control bytes (a NUL among them) as '?', a long word cut before a
// character, not inside one, and marked with "...".
std::string shown_word(const std::string& word) {
    std::string shown = cut_between_characters(word, SHOWN_WORD_MAX);
    const bool cut = shown.size() < word.size();
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (cut)
        shown += "...";
    return shown;
}

// The word starting at or after begin, up to end.
std::string word_at(const std::string& line, std::size_t& begin, std::size_t end) {
    while (begin < end && is_blank(line[begin]))
        begin++;
    std::size_t word_end = begin;
    while (word_end < end && !is_blank(line[word_end]))
        word_end++;
    std::string word = line.substr(begin, word_end - begin);
    begin = word_end;
    return word;
}

// Takes a file's lines in order and keeps its different values. Reading stops at the first
// refused line: it is the fault reported, whatever follows.
class parts_reader {
public:
    explicit parts_reader(const char* name) : name_(name) {}

    // Takes one line. Returns false once the line has been refused.
    bool take_line(const std::string& line, std::size_t number) {
        const std::size_t end = std::min(line.find('#'), line.size());
        std::size_t at = 0;
        const std::string word = word_at(line, at, end);
        if (word.empty())
            return true;
        const std::string next = word_at(line, at, end);
        if (is_plain_number(word.data(), word.data() + word.size()) &&
            lone_unit_of(next.data(), next.data() + next.size()) == lone_unit::multiplier)
            refuse_line(number, UNIT_APART, shown_word(word) + " " + shown_word(next));
        else
            take_word(word, number);
        return error_.empty();
    }

    // The file could not be read to its end; a line refused before that stays the fault reported.
    void reading_failed(int errno_value) {
        if (error_.empty())
            error_ = name_ + ": " + std::strerror(errno_value);
    }

    // Gives the verdict on the whole file.
    bool finish(std::vector<std::int64_t>& milliohms, std::string& error) {
        if (error_.empty() && too_many_)
            error_ = name_ + ": more than " + std::to_string(PARTS_MAX) + " values";
        if (error_.empty() && values_.empty())
            error_ = name_ + ": no values";
        if (!error_.empty()) {
            error = error_;
            return false;
        }
        milliohms.swap(values_);
        return true;
    }

private:
    void take_word(const std::string& word, std::size_t number) {
        std::int64_t milliohms = 0;
        // A NUL inside the word (a UTF-16 file, say) would end the scanned text early.
        const resistance_scan scan = word.find('\0') == std::string::npos
                                         ? scan_resistance(word.c_str(), milliohms)
                                         : resistance_scan::not_a_resistance;
        if (scan == resistance_scan::not_a_resistance)
            refuse_line(number, "not a resistance", shown_word(word));
        else if (scan == resistance_scan::finer_than_a_milliohm)
            refuse_line(number, "finer than a milliohm", shown_word(word));
        else if (milliohms < PART_MILLIOHMS_MIN || milliohms > PART_MILLIOHMS_MAX)
            refuse_line(number, "out of range", shown_word(word));
        else
            add(milliohms);
    }

    void refuse_line(std::size_t number, const char* reason, const std::string& shown) {
        error_ = name_ + ":" + std::to_string(number) + ": " + reason + ": " + shown;
    }

    // Keeps the first PARTS_MAX different values; one more only has to be known to exist.
    void add(std::int64_t milliohms) {
        const auto at = std::lower_bound(values_.begin(), values_.end(), milliohms);
        if (at != values_.end() && *at == milliohms)
            return;
        if (values_.size() == PARTS_MAX)
            too_many_ = true;
        else
            values_.insert(at, milliohms);
    }

    const std::string name_;
    std::vector<std::int64_t> values_; // ascending
    bool too_many_ = false;
    std::string error_;
};

line_taker taker_of(parts_reader& reader) {
    return [&reader](const std::string& line, std::size_t number) { return reader.take_line(line, number); };
}

} // namespace

bool read_parts_file(const char* path, std::vector<std::int64_t>& milliohms, std::string& error) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = std::string(path) + ": " + std::strerror(errno);
        return false;
    }
    parts_reader reader(path);
    const int failure = read_lines(file, taker_of(reader));
    if (failure)
        reader.reading_failed(failure);
    std::fclose(file);
    return reader.finish(milliohms, error);
}

bool read_parts_text(const char* name, const char* data, std::size_t size,
                     std::vector<std::int64_t>& milliohms, std::string& error) {
    parts_reader reader(name);
    line_reader lines(taker_of(reader));
    if (lines.feed(data, size))
        lines.finish();
    return reader.finish(milliohms, error);
}
