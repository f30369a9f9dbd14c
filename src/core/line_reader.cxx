#include "line_reader.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";
const std::size_t BYTE_ORDER_MARK_LENGTH = 3;

// Bytes read from a file at a time.
const std::size_t READ_CHUNK = 65536;

} // namespace

bool line_reader::feed(const char* data, std::size_t size) {
    const char* const end = data + size;
    while (data != end && !stopped_) {
        const char* line_end = static_cast<const char*>(std::memchr(data, '\n', end - data));
        if (!line_end) {
            line_.append(data, end);
            break;
        }
        line_.append(data, line_end);
        data = line_end + 1;
        take_line();
    }
    return !stopped_;
}

bool line_reader::finish() {
    if (!stopped_ && !line_.empty())
        take_line();
    return !stopped_;
}

bool line_reader::take_line() {
    number_++;
    if (!line_.empty() && line_.back() == '\r')
        line_.pop_back();
    // An editor's byte-order mark would hide the first line's first word.
    if (number_ == 1 && line_.compare(0, BYTE_ORDER_MARK_LENGTH, BYTE_ORDER_MARK) == 0)
        line_.erase(0, BYTE_ORDER_MARK_LENGTH);
    stopped_ = !take_(line_, number_);
    line_.clear();
    return !stopped_;
}

int read_lines(std::FILE* file, line_taker take) {
    line_reader reader(std::move(take));
    std::vector<char> chunk(READ_CHUNK);
    errno = 0;
    std::size_t count;
    while ((count = std::fread(chunk.data(), 1, chunk.size(), file)) > 0 &&
           reader.feed(chunk.data(), count)) {
    }
    const int failure = std::ferror(file) ? (errno ? errno : EIO) : 0;
    // What was read before a failure is taken, as far as it goes.
    reader.finish();
    // A folder opens, but reading it fails: its reason (EISDIR) is the one reported.
    return failure;
}
