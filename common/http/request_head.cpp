// Reading an HTTP/1.x request head.
#include "common/http/request_head.h"

#include <cstdio>

#include "common/text.h"

namespace vopa::http {
namespace {

// Splits request-line words; CR, LF, vertical tab and form feed count as separators along with
// space and tab, so such a byte in the middle of the line ends a word.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Removes one LF and then one CR, so "a\r\n", "a\n" and "a\r" all become "a"; a second LF stays in
// place.
std::string_view strip_line_end(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A token character is printable ASCII other than space and the listed separators. It is checked
// for the method and for header names, so "GET" passes and "Host " fails.
bool is_token_char(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u >= 0x7F) return false;
    return std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
}

HeadParse failure(HeadParse parse, int status, std::string message) {
    parse.error_status = status;
    parse.error_message = std::move(message);
    return parse;
}

// "HTTP/1.1" passes. "HTTP/.1", "HTTP/1." and "HTTP/1.1.1" fail, because the dot needs digits on
// both sides and every other byte must be a digit.
bool is_valid_version(std::string_view version) {
    // HTTP/<digits>.<digits>
    if (!version.starts_with("HTTP/")) return false;
    version.remove_prefix(5);
    const std::size_t dot = version.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == version.size()) return false;
    for (std::size_t i = 0; i < version.size(); ++i) {
        if (i != dot && (version[i] < '0' || version[i] > '9')) return false;
    }
    return true;
}

}  // namespace

// Scans linearly and returns the first match. The pointer refers into `headers` and stays valid
// only while that list is unchanged.
const std::string* find_header(const HeaderList& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (iequals_ascii(key, name)) return &value;
    }
    return nullptr;
}

// Accepts an LF as the end when LF or CR LF follows it, so CRLF, bare-LF and mixed endings all
// work. Example: "GET / HTTP/1.1\r\n\r\n" has its first LF at 15, then CR at 16 and LF at 17,
// which gives 18, the whole buffer.
std::size_t find_head_end(std::string_view buffer) {
    for (std::size_t pos = buffer.find('\n'); pos != std::string_view::npos;
         pos = buffer.find('\n', pos + 1)) {
        if (pos + 1 < buffer.size() && buffer[pos + 1] == '\n') return pos + 2;
        if (pos + 2 < buffer.size() && buffer[pos + 1] == '\r' && buffer[pos + 2] == '\n') return pos + 3;
    }
    return std::string_view::npos;
}

int oversized_head_status(std::string_view buffer) {
    const std::size_t first_line_end = buffer.find('\n');
    // Example: a buffer with no LF, or with its first LF at offset 9000 (past MAX_LINE_BYTES),
    // gives 414; a first LF at offset 100 means the header fields overflowed, which gives 431.
    return (first_line_end == std::string_view::npos || first_line_end > MAX_LINE_BYTES) ? 414 : 431;
}

HeadParse parse_request_head(std::string_view head) {
    HeadParse parse;
    std::size_t line_end = head.find('\n');
    const std::string_view first = head.substr(0, line_end);
    // The request line is stored before any check, so a failed parse still carries it for the log.
    parse.head.request_line = std::string(strip_line_end(first));
    // `first` still includes its line end here, so the limit counts the CR and LF too.
    if (first.size() > MAX_LINE_BYTES) return failure(std::move(parse), 414, "Request-URI Too Long");
    head = line_end == std::string_view::npos ? std::string_view() : head.substr(line_end + 1);

    // Request line: exactly three words.
    std::string_view words = parse.head.request_line;
    std::string_view parts[3];
    std::size_t count = 0;
    // Collects up to three whitespace-separated words. Finding a fourth sets count to 4 and stops,
    // so any count other than 3 is a syntax error.
    while (true) {
        words = trim(words);
        if (words.empty()) break;
        if (count == 3) {
            count = 4;
            break;
        }
        std::size_t end = 0;
        while (end < words.size() && !is_space(words[end]))
            ++end;
        parts[count++] = words.substr(0, end);
        words.remove_prefix(end);
    }
    const std::string quoted = "('" + escape_for_log(parse.head.request_line) + "')";
    if (count != 3) return failure(std::move(parse), 400, "Bad request syntax " + quoted);
    if (!is_valid_version(parts[2])) return failure(std::move(parse), 400, "Bad request version " + quoted);
    // The major version, the digits between "HTTP/" and the dot, must be exactly "1" or "0". So
    // "HTTP/1.9" is accepted, while "HTTP/2.0" and "HTTP/01.1" get 505.
    if (parts[2].substr(5, parts[2].find('.') - 5) != "1" &&
        parts[2].substr(5, parts[2].find('.') - 5) != "0") {
        return failure(std::move(parse), 505, "Invalid HTTP version (" + escape_for_log(parts[2]) + ")");
    }
    for (char c : parts[0]) {
        if (!is_token_char(c)) return failure(std::move(parse), 400, "Bad request syntax " + quoted);
    }
    parse.head.method = std::string(parts[0]);
    // The target is stored without any check of its bytes.
    parse.head.target = std::string(parts[1]);
    parse.head.version = std::string(parts[2]);

    // Header fields up to the blank line; obsolete line folding continues the previous value.
    while (!head.empty()) {
        line_end = head.find('\n');
        const std::string_view raw = head.substr(0, line_end);
        head = line_end == std::string_view::npos ? std::string_view() : head.substr(line_end + 1);
        // `raw` still includes its line end, so the limit counts it.
        if (raw.size() > MAX_LINE_BYTES) return failure(std::move(parse), 431, "Line too long");
        const std::string_view line = strip_line_end(raw);
        if (line.empty()) break;
        // A line that opens with space or tab is joined to the previous value with one space. With
        // no field yet, it falls through and fails the name check, because space is not a token
        // character.
        if ((line.front() == ' ' || line.front() == '\t') && !parse.head.headers.empty()) {
            auto& value = parse.head.headers.back().second;
            value += ' ';
            value += trim(line);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            return failure(std::move(parse), 400, "Bad header line ('" + escape_for_log(line) + "')");
        }
        for (char c : line.substr(0, colon)) {
            if (!is_token_char(c)) {
                return failure(std::move(parse), 400, "Bad header line ('" + escape_for_log(line) + "')");
            }
        }
        // The limit is checked before adding, so the 101st field fails; folded continuation lines
        // never count toward it.
        if (parse.head.headers.size() == MAX_HEADER_FIELDS)
            return failure(std::move(parse), 431, "Too many headers");
        parse.head.headers.emplace_back(std::string(line.substr(0, colon)),
                                        std::string(trim(line.substr(colon + 1))));
    }
    return parse;
}

// Each control byte, DEL and backslash becomes four characters: \x and two lowercase hex digits,
// so tab gives "\x09" and backslash "\x5c". These plus the terminator fill the five-byte buffer.
// Bytes from 0x80 up pass unchanged.
std::string escape_for_log(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || u == '\\') {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace vopa::http
