/*
 * Turns a schematic or a CSV bill of materials into targets, one for each resistance found among
 * the fitted resistors. Both readers parse the whole text first, then hand references and value
 * text to a value_groups object, which drops repeated references and notes unreadable values as it
 * goes. Its into method has to come after the last add, because it turns the finished groups into
 * sorted targets. A failure returns false with a reason, and read_bom_file puts the path in front
 * of it.
 */
#include "bom_file.h"

#include "target_value.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

// A resistor's reference: R and a digit, then anything ("R12", "R3A").
bool is_resistor_reference(const std::string& reference) {
    // The digit keeps out references such as RN1 or RV2. The cast matters because isdigit is
    // undefined for negative char values.
    return reference.size() >= 2 && reference[0] == 'R' &&
           std::isdigit(static_cast<unsigned char>(reference[1]));
}

std::string lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// R2 before R10: the letters, then the number.
bool reference_before(const std::string& a, const std::string& b) {
    // Skips the leading letter; strtol stops at the first character that is not a digit. R3 and
    // R3A both give 3, and the text comparison then puts R3 first.
    const long a_number = std::strtol(a.c_str() + 1, nullptr, 10);
    const long b_number = std::strtol(b.c_str() + 1, nullptr, 10);
    return a_number != b_number ? a_number < b_number : a < b;
}

// Gathers resistors by value; the first word of a value is read ("10k 1%" is 10k).
class value_groups {
public:
    // Files the new resistors under their value in milliohms, or puts them all in one skipped
    // entry when the value cannot be read. References that are not resistors are dropped without a
    // note.
    void add(const std::vector<std::string>& references, const std::string& value_text, bom_read& read) {
        std::vector<std::string> resistors;
        // A reference counts as seen even if its value is refused below, so a later unit of the
        // same symbol is neither counted nor reported again. The first value met for a reference
        // is the one that holds.
        for (const std::string& reference : references)
            if (is_resistor_reference(reference) && seen_.insert(reference).second)
                resistors.push_back(reference);
        if (resistors.empty())
            return;
        const std::string value = trimmed(value_text);
        // For a value of one word the search gives npos, and substr then takes the whole text.
        const std::string word = value.substr(0, value.find_first_of(" \t"));
        std::int64_t milliohms = 0;
        const target_check check =
            word.empty() ? target_check::not_a_resistance : check_target_word(word.c_str(), milliohms);
        if (check != target_check::ok) {
            std::string joined;
            for (const std::string& reference : resistors)
                joined += (joined.empty() ? "" : ",") + reference;
            read.skipped.push_back(joined + ": '" + value +
                                   "': " + (value.empty() ? "no value" : target_rule(check)));
            return;
        }
        read.resistors += static_cast<int>(resistors.size());
        // The key is the number, not the text, so different spellings that read as the same
        // resistance share a group.
        std::vector<std::string>& group = by_value_[milliohms];
        group.insert(group.end(), resistors.begin(), resistors.end());
    }

    void into(bom_read& read) {
        // Sorting within the group first makes its smallest reference the leading one, which the
        // sort of the targets below relies on: R10 and R2 become "R2,R10".
        for (auto& entry : by_value_) {
            std::sort(entry.second.begin(), entry.second.end(), reference_before);
            std::string references;
            for (const std::string& reference : entry.second)
                references += (references.empty() ? "" : ",") + reference;
            read.targets.push_back({references, entry.first});
        }
        // The map gave the groups by resistance; this puts them in board order. Only the text
        // before the first comma is compared, so "R2,R30" comes before "R10".
        std::sort(read.targets.begin(), read.targets.end(), [](const bom_target& a, const bom_target& b) {
            return reference_before(a.references.substr(0, a.references.find(',')),
                                    b.references.substr(0, b.references.find(',')));
        });
    }

private:
    std::map<std::int64_t, std::vector<std::string>> by_value_;
    std::set<std::string> seen_; // a symbol of several units is one resistor
};

// ---- The schematic: an S-expression; symbols placed on the sheet are the root's children ----

struct node {
    std::string atom; // for a leaf
    std::vector<node> children;
    bool is_list = false;
    // The leading atom of a list, such as symbol in (symbol ...). A leaf, an empty list or a list
    // that starts with a list gives the empty string, which is static so that a reference to it
    // can be returned.
    const std::string& head() const {
        static const std::string none;
        return is_list && !children.empty() && !children[0].is_list ? children[0].atom : none;
    }
};

// A recursive reader: at_ only moves forward through the text, and the first failure stops the
// whole read with its reason in why_.
class expression_reader {
public:
    explicit expression_reader(const std::string& text) : text_(text) {}

    // The root has to be a list. Text after its closing bracket is not looked at.
    bool read(node& root, std::string* error) {
        skip_blanks();
        if (!read_node(root, 0) || !root.is_list) {
            *error = "not a schematic: " + why_;
            return false;
        }
        return true;
    }

private:
    // Deep enough for any schematic; a file nested deeper is refused rather than overflow the stack.
    static const int DEPTH_MAX = 64;

    void skip_blanks() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_])))
            at_++;
    }

    // Expects at_ on the first character of a list, a quoted string or a bare atom, and on success
    // leaves it just past the end.
    bool read_node(node& out, int depth) {
        if (at_ >= text_.size())
            return fail("it ends early");
        if (text_[at_] == '(') {
            if (depth >= DEPTH_MAX)
                return fail("nested too deep");
            out.is_list = true;
            at_++;
            for (;;) {
                skip_blanks();
                if (at_ >= text_.size())
                    return fail("a list is not closed");
                if (text_[at_] == ')') {
                    at_++;
                    return true;
                }
                // The child is built in place. The recursive call adds only to the child's own
                // vector, so the reference to it stays valid.
                out.children.emplace_back();
                if (!read_node(out.children.back(), depth + 1))
                    return false;
            }
        }
        if (text_[at_] == ')')
            return fail("a list closes that was not opened");
        if (text_[at_] == '"') {
            at_++;
            while (at_ < text_.size() && text_[at_] != '"') {
                // Drops the backslash and takes the next character as it stands, so an escaped
                // quote does not end the string.
                if (text_[at_] == '\\' && at_ + 1 < text_.size())
                    at_++;
                out.atom += text_[at_++];
            }
            if (at_ >= text_.size())
                return fail("a string is not closed");
            at_++;
            return true;
        }
        // Blanks and both brackets have been dealt with by now, so at least one character is taken
        // and the loop over a list's children moves on.
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_])) &&
               text_[at_] != '(' && text_[at_] != ')')
            out.atom += text_[at_++];
        return true;
    }

    bool fail(const char* why) {
        why_ = why;
        return false;
    }

    // Held by reference: the text has to outlive the reader.
    const std::string& text_;
    std::size_t at_ = 0;
    std::string why_;
};

// The value of a symbol's (name value) child, or "" when it has none.
std::string field_of(const node& symbol, const char* name) {
    // The list's own name is a leaf with an empty head, so it does not match. The first child that
    // fits is used.
    for (const node& child : symbol.children)
        if (child.head() == name && child.children.size() >= 2 && !child.children[1].is_list)
            return child.children[1].atom;
    return "";
}

// Looks for (property name value ...), with the name at index 1 and the value at index 2. The
// found flag tells a missing property from an empty one.
std::string property_of(const node& symbol, const char* name, bool& found) {
    for (const node& child : symbol.children)
        if (child.head() == "property" && child.children.size() >= 3 && child.children[1].atom == name) {
            found = true;
            return child.children[2].atom;
        }
    found = false;
    return "";
}

// ---- CSV, as RFC 4180 writes it ----

bool csv_records(const std::string& text, std::vector<std::vector<std::string>>& records,
                 std::string* error) {
    // A record has at least one field from the start, which is what makes record.back() valid
    // throughout.
    std::vector<std::string> record(1);
    bool quoted = false;
    bool field_started = false;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, and the second is stepped over; commas
            // and line ends there are plain text.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                record.back() += '"';
                i++;
            } else if (c == '"') {
                quoted = false;
            } else {
                record.back() += c;
            }
        } else if (c == '"' && !field_started) {
            // A quote opens a quoted field only as the field's first character; later on, as in
            // 5"x, it is kept as text.
            quoted = true;
            field_started = true;
        } else if (c == ',') {
            record.emplace_back();
            field_started = false;
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end, and a lone CR or LF as one too. A blank line becomes a
            // record with a single empty field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                i++;
            records.push_back(record);
            record.assign(1, "");
            field_started = false;
        } else {
            record.back() += c;
            field_started = true;
        }
    }
    if (quoted) {
        *error = "a quoted field is not closed";
        return false;
    }
    // Keeps a last line that has no line end. After a final line end only one empty field is left,
    // which is no record.
    if (record.size() > 1 || !record[0].empty())
        records.push_back(record);
    return true;
}

// In lower case, because the header names are lowered and trimmed before the comparison.
const char* const REFERENCE_COLUMNS[] = {"reference", "references", "ref", "designator"};

// A do-not-populate column's word that says the part is fitted after all.
bool says_fitted(const std::string& field) {
    const std::string word = lower(trimmed(field));
    // Empty means fitted, so a file without a dnp column keeps all its rows.
    return word.empty() || word == "no" || word == "0" || word == "false";
}

} // namespace

bool read_schematic_text(const std::string& text, bom_read& read, std::string* error) {
    node root;
    if (!expression_reader(text).read(root, error))
        return false;
    if (root.head() != "kicad_sch") {
        *error = "not a schematic: no kicad_sch";
        return false;
    }
    value_groups groups;
    // Only direct children are visited, so a symbol nested inside another list, as a library
    // definition is, does not count as a part.
    for (const node& symbol : root.children) {
        if (symbol.head() != "symbol")
            continue;
        bool has_reference = false;
        bool has_value = false;
        const std::string reference = property_of(symbol, "Reference", has_reference);
        const std::string value = property_of(symbol, "Value", has_value);
        // A missing in_bom or dnp gives "" and the symbol is kept. A missing Value is not tested
        // here: add reports it as "no value".
        if (!has_reference || field_of(symbol, "in_bom") == "no" || field_of(symbol, "dnp") == "yes")
            continue;
        groups.add({reference}, value, read);
    }
    groups.into(read);
    return true;
}

bool read_bom_csv_text(const std::string& text, bom_read& read, std::string* error) {
    std::vector<std::vector<std::string>> records;
    if (!csv_records(text, records, error))
        return false;
    if (records.empty()) {
        *error = "no header row";
        return false;
    }
    int value_column = -1;
    int reference_column = -1;
    int dnp_column = -1;
    // The tests for a column below 0 let the first of several matching headers win.
    for (std::size_t c = 0; c < records[0].size(); c++) {
        const std::string name = lower(trimmed(records[0][c]));
        if (name == "value" && value_column < 0)
            value_column = static_cast<int>(c);
        if (name == "dnp" && dnp_column < 0)
            dnp_column = static_cast<int>(c);
        for (const char* reference_name : REFERENCE_COLUMNS)
            if (name == reference_name && reference_column < 0)
                reference_column = static_cast<int>(c);
    }
    if (value_column < 0 || reference_column < 0) {
        *error = "no Value column and Reference (References, Ref or Designator) column in the header row";
        return false;
    }
    value_groups groups;
    for (std::size_t r = 1; r < records.size(); r++) {
        const std::vector<std::string>& record = records[r];
        // A column that the header lacks, or that a short row does not reach, reads as empty.
        const auto field = [&](int column) {
            return column >= 0 && static_cast<std::size_t>(column) < record.size() ? record[column]
                                                                                   : std::string();
        };
        if (!says_fitted(field(dnp_column)))
            continue;
        std::vector<std::string> references;
        std::string reference;
        // The comma added at the end closes the last reference. In "R1, R2" the empty piece
        // between comma and blank is dropped.
        for (char c : field(reference_column) + ",") {
            if (c == ',' || c == ' ' || c == '\t') {
                if (!reference.empty())
                    references.push_back(reference);
                reference.clear();
            } else {
                reference += c;
            }
        }
        groups.add(references, field(value_column), read);
    }
    groups.into(read);
    return true;
}

bool read_bom_file(const std::string& path, bom_read& read, std::string* error) {
    // Binary leaves the line ends as they are in the file; csv_records takes each kind.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        *error = path + ": " + std::strerror(errno);
        return false;
    }
    // The ending is 10 characters long; the size test keeps the subtraction from wrapping on a
    // shorter path.
    const bool schematic = path.size() >= 10 && lower(path.substr(path.size() - 10)) == ".kicad_sch";
    std::string reason;
    if (!(schematic ? read_schematic_text(text.str(), read, &reason)
                    : read_bom_csv_text(text.str(), read, &reason))) {
        *error = path + ": " + reason;
        return false;
    }
    return true;
}

std::vector<std::string> bom_summary_lines(const bom_read& read) {
    std::string first =
        "BOM: " + std::to_string(read.resistors) + (read.resistors == 1 ? " resistor, " : " resistors, ") +
        std::to_string(read.targets.size()) + (read.targets.size() == 1 ? " target" : " targets");
    // Counts entries, not resistors: one entry can name several.
    if (!read.skipped.empty())
        first += ", " + std::to_string(read.skipped.size()) + " skipped:";
    std::vector<std::string> lines = {first};
    for (const std::string& skipped : read.skipped)
        lines.push_back("  " + skipped);
    return lines;
}
