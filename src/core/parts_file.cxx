#include "parts_file.h"

#include "resistance_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
const std::size_t BYTE_ORDER_MARK_LENGTH = 3;

// A refused word is shown up to this many bytes: a binary file chosen by mistake must not turn
// into one enormous log line.
const std::size_t SHOWN_WORD_MAX = 40;

// Bytes read from a file at a time; lines are put together across reads, whatever their length.
const std::size_t READ_CHUNK = 65536;

// Words are parted by blanks and tabs. A CR counts only before the line end (CR LF): a file with
// CR alone for line ends must be refused, not read as its first value.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A word as a message shows it: control bytes (a NUL among them) as '?', a long word cut before a
// character, not inside one, and marked with "...".
std::string shown_word(const std::string& word) {
    std::size_t length = word.size();
    if (length > SHOWN_WORD_MAX) {
        length = SHOWN_WORD_MAX;
        while (length > 0 && (static_cast<unsigned char>(word[length]) & 0xC0) == 0x80) // UTF-8 10xxxxxx
            length--;
    }
    std::string shown = word.substr(0, length);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    if (length < word.size())
        shown += "...";
    return shown;
}

// Takes a file's bytes in order, line by line, and keeps its different values. Reading stops at
// the first refused line: it is the fault reported, whatever follows.
class parts_reader {
public:
    explicit parts_reader(const char* name) : name_(name) {}

    // Takes the next bytes of the file. Returns false once a line has been refused.
    bool feed(const char* data, std::size_t size) {
        const char* const end = data + size;
        while (data != end && error_.empty()) {
            const char* line_end = static_cast<const char*>(std::memchr(data, '\n', end - data));
            if (!line_end) {
                line_.append(data, end);
                break;
            }
            line_.append(data, line_end);
            data = line_end + 1;
            take_line();
        }
        return error_.empty();
    }

    // The file could not be read to its end; a line refused before that stays the fault reported.
    void reading_failed(int errno_value) {
        if (error_.empty())
            error_ = name_ + ": " + std::strerror(errno_value);
    }

    // Takes the last line if it has no line end and gives the verdict on the whole file.
    bool finish(std::vector<std::int32_t>& tenths, std::string& error) {
        if (error_.empty() && !line_.empty())
            take_line();
        if (error_.empty() && too_many_)
            error_ = name_ + ": more than " + std::to_string(PARTS_MAX) + " values";
        if (error_.empty() && values_.empty())
            error_ = name_ + ": no values";
        if (!error_.empty()) {
            error = error_;
            return false;
        }
        tenths.swap(values_);
        return true;
    }

private:
    void take_line() {
        line_number_++;
        if (!line_.empty() && line_.back() == '\r')
            line_.pop_back();
        std::size_t begin = 0;
        // An editor's byte-order mark would hide the first line's value.
        if (line_number_ == 1 && line_.compare(0, BYTE_ORDER_MARK_LENGTH, BYTE_ORDER_MARK) == 0)
            begin = BYTE_ORDER_MARK_LENGTH;
        const std::size_t end = std::min(line_.find('#', begin), line_.size());
        while (begin < end && is_blank(line_[begin]))
            begin++;
        std::size_t word_end = begin;
        while (word_end < end && !is_blank(line_[word_end]))
            word_end++;
        const std::string word = line_.substr(begin, word_end - begin);
        line_.clear();
        if (!word.empty())
            take_word(word);
    }

    void take_word(const std::string& word) {
        std::int64_t tenths = 0;
        // A NUL inside the word (a UTF-16 file, say) would end the scanned text early.
        const resistance_scan scan = word.find('\0') == std::string::npos
                                         ? scan_resistance(word.c_str(), tenths)
                                         : resistance_scan::not_a_resistance;
        if (scan == resistance_scan::not_a_resistance)
            refuse_line("not a resistance", word);
        else if (scan == resistance_scan::finer_than_a_tenth)
            refuse_line("finer than a tenth of an ohm", word);
        else if (tenths < PART_TENTHS_MIN || tenths > PART_TENTHS_MAX)
            refuse_line("out of range", word);
        else
            add(static_cast<std::int32_t>(tenths));
    }

    void refuse_line(const char* reason, const std::string& word) {
        error_ = name_ + ":" + std::to_string(line_number_) + ": " + reason + ": " + shown_word(word);
    }

    // Keeps the first PARTS_MAX different values; one more only has to be known to exist.
    void add(std::int32_t tenths) {
        const auto at = std::lower_bound(values_.begin(), values_.end(), tenths);
        if (at != values_.end() && *at == tenths)
            return;
        if (values_.size() == PARTS_MAX)
            too_many_ = true;
        else
            values_.insert(at, tenths);
    }

    const std::string name_;
    std::string line_;
    std::size_t line_number_ = 0;
    std::vector<std::int32_t> values_; // ascending
    bool too_many_ = false;
    std::string error_;
};

} // namespace

bool read_parts_file(const char* path, std::vector<std::int32_t>& tenths, std::string& error) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        error = std::string(path) + ": " + std::strerror(errno);
        return false;
    }
    parts_reader reader(path);
    std::vector<char> chunk(READ_CHUNK);
    std::size_t count;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file)) > 0 &&
           reader.feed(chunk.data(), count)) {
    }
    // A folder opens, but reading it fails: its reason (EISDIR) is the one reported.
    if (std::ferror(file))
        reader.reading_failed(errno);
    std::fclose(file);
    return reader.finish(tenths, error);
}

bool read_parts_text(const char* name, const char* data, std::size_t size, std::vector<std::int32_t>& tenths,
                     std::string& error) {
    parts_reader reader(name);
    reader.feed(data, size);
    return reader.finish(tenths, error);
}
