// The fewest search's --span: read into its request before or after the word fewest, wherever the
// option stands.
#include "command_options.h"
#include "fewest_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FewestSpan, ReachesTheRequestWhereverTheOptionStands) {
    // A span is a pair of powers of ten: 0.1-10M is -1 to 7, and 100R-100k is 2 to 5. R1 is
    // another way to write 0.1.
    const struct {
        std::vector<const char*> words;
        value_span span;
    } cases[] = {
        {{"rescombo-cli", "fewest", "4k7"}, DEFAULT_SPAN},
        {{"rescombo-cli", "fewest", "--span", "0.1-10M", "4k7"}, {-1, 7}},
        {{"rescombo-cli", "--span", "R1-1M", "fewest", "4k7"}, {-1, 6}},
        {{"rescombo-cli", "--span=1k-10M", "-e", "E96", "fewest", "--import", "-"}, {3, 7}},
        {{"rescombo-cli", "fewest", "4k7", "--span", "100R-100k"}, {2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words[2]);
        std::vector<const char*> words = c.words;
        const int position = fewest_word_position(static_cast<int>(words.size()), words.data());
        // Has to stop the test on failure, because the position is used to erase below. Position 0
        // is the program's name.
        ASSERT_GT(position, 0) << "the word fewest is found past the span";
        // The reader gets the arguments without the word fewest, so a span before it and one after
        // it arrive in the same form.
        words.erase(words.begin() + position);
        request request;
        fewest_telling telling;
        std::string text;
        // The reader's text is shown on failure, as it tells why the arguments were refused.
        ASSERT_EQ(
            read_fewest_command_line(static_cast<int>(words.size()), words.data(), request, telling, text),
            fewest_outcome::run)
            << text;
        EXPECT_EQ(request.span, c.span);
    }
}

} // namespace
