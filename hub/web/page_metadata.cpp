// A streaming HTML tokenizer that keeps only the page's metadata. It follows the tokenizing rules of
// browsers where they matter for what it reports: raw text inside script, style, title and similar
// elements, comments, bogus comments, quoted and unquoted attribute values, the first of duplicate
// attributes, and tags cut off by the end of the page dropped.
#include "hub/web/page_metadata.h"

#include <cstring>

#include "common/text.h"
#include "hub/web/html_entities.h"
#include "hub/web/web_text.h"

namespace vopa::web {

namespace {

// Longer titles and values are cut; everything the hub shows of them is far shorter.
constexpr std::size_t MAX_KEPT_BYTES = 64 * 1024;

// The five white-space characters the tag states treat as separators; any other byte, vertical tab
// included, counts as part of a name or value.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
bool is_alpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Only ASCII A–Z change, so bytes of multibyte or legacy-charset text pass through untouched
// before finish decodes them.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// Appends only what still fits under MAX_KEPT_BYTES and nothing once the cap is reached; with 65
// 530 bytes kept, only 6 bytes of a 20-byte chunk go in.
void append_capped(std::string& text, std::string_view more) {
    if (text.size() >= MAX_KEPT_BYTES) return;
    text.append(more.substr(0, MAX_KEPT_BYTES - text.size()));
}

// Elements whose content is text up to their end tag, never markup.
bool raw_text_element(const std::string& name) {
    // The name compared here is already lower case, so "<TITLE>" and "<Script>" count; "meta"
    // never reaches this check because emit_tag returns earlier for it.
    return name == "script" || name == "style" || name == "title" || name == "textarea" || name == "xmp" ||
           name == "iframe" || name == "noembed" || name == "noframes";
}

}  // namespace

// Every state change goes through step one byte at a time, but runs of bytes that cannot change
// the state are skipped with memchr; all progress lives in members (raw_matched_, markup_,
// dashes_, the attribute buffers), so a chunk may end anywhere, even inside "</title" or a quoted
// value.
void PageMetadataReader::feed(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // Fast paths: plain text outside tags and raw text matter only up to the next "<".
        if (state_ == State::Data || (state_ == State::RawText && raw_matched_ == 0)) {
            const char* start = bytes.data() + pos;
            const void* found = std::memchr(start, '<', bytes.size() - pos);
            const std::size_t length =
                found == nullptr ? bytes.size() - pos
                                 : static_cast<std::size_t>(static_cast<const char*>(found) - start);
            // Title bytes are kept undecoded; finish decodes them once the page's charset is
            // known, even when a meta charset comes after the title.
            if (state_ == State::RawText && in_title_)
                append_capped(title_raw_, std::string_view(start, length));
            pos += length;
            // No "<" in the rest: the whole chunk is consumed, and breaking here keeps step from
            // reading past the end.
            if (pos >= bytes.size()) break;
        } else if (state_ == State::AttributeValueDoubleQuoted ||
                   state_ == State::AttributeValueSingleQuoted) {
            // Quoted values run to their quote.
            const char quote = state_ == State::AttributeValueDoubleQuoted ? '"' : '\'';
            const char* start = bytes.data() + pos;
            const void* found = std::memchr(start, quote, bytes.size() - pos);
            const std::size_t length =
                found == nullptr ? bytes.size() - pos
                                 : static_cast<std::size_t>(static_cast<const char*>(found) - start);
            // Values are copied only for meta start tags; quoted values of other tags are skipped
            // without copying.
            if (record_attribute()) append_capped(attribute_value_, std::string_view(start, length));
            pos += length;
            if (pos >= bytes.size()) break;
        } else if (state_ == State::BogusComment) {
            const void* found = std::memchr(bytes.data() + pos, '>', bytes.size() - pos);
            // Without ">" the whole remainder belongs to the bogus comment, and the next feed goes
            // on in the same state.
            if (found == nullptr) break;
            // pos now points at the ">", which step turns back into Data.
            pos = static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
        }
        // Either the stop byte a fast path found ("<", the quote, ">") or, in every other state,
        // the next byte.
        step(bytes[pos++]);
    }
}

// Only start tags named meta keep attribute values; tag_name_ is lowered, so "<META>" counts too.
bool PageMetadataReader::record_attribute() const {
    return !end_tag_ && tag_name_ == "meta";
}

// Resetting attributes_ here keeps a previous tag's attributes from reaching this one.
void PageMetadataReader::start_tag_name(char c, bool end_tag) {
    end_tag_ = end_tag;
    tag_name_.assign(1, lower(c));
    attributes_ = {};
    state_ = State::TagName;
}

void PageMetadataReader::begin_attribute(char c) {
    attribute_name_.assign(1, lower(c));
    attribute_value_.clear();
    state_ = State::AttributeName;
}

// A slot is filled only while it is unset, so with duplicates the first wins: name="a" name="b"
// keeps "a"; an attribute with no value stores "". emit_tag calls this again after a quoted value
// already ended, which does nothing because the name is empty by then.
void PageMetadataReader::end_attribute() {
    if (record_attribute() && !attribute_name_.empty()) {
        std::optional<std::string>* slot = nullptr;
        if (attribute_name_ == "property") {
            slot = &attributes_.property;
        } else if (attribute_name_ == "name") {
            slot = &attributes_.name;
        } else if (attribute_name_ == "content") {
            slot = &attributes_.content;
        } else if (attribute_name_ == "charset") {
            slot = &attributes_.charset;
        } else if (attribute_name_ == "http-equiv") {
            slot = &attributes_.http_equiv;
        }
        if (slot != nullptr && !slot->has_value()) *slot = attribute_value_;
    }
    attribute_name_.clear();
    attribute_value_.clear();
}

// raw_end_ becomes, for example, "</script", which RawText then matches byte by byte.
void PageMetadataReader::enter_raw_text(std::string_view end_tag) {
    raw_end_ = "</";
    raw_end_ += end_tag;
    raw_matched_ = 0;
    state_ = State::RawText;
}

// The pending attribute is stored first, so the last attribute before ">" is never lost; end tags
// matter only for closing the title.
void PageMetadataReader::emit_tag() {
    end_attribute();
    state_ = State::Data;
    if (end_tag_) {
        if (tag_name_ == "title" && in_title_) {
            in_title_ = false;
            title_done_ = true;
        }
        return;
    }
    // An iframe also enters raw text below, so its content is never read as markup.
    if (tag_name_ == "iframe" || tag_name_ == "canvas") has_player_ = true;
    if (tag_name_ == "meta") {
        const auto value_of = [](const std::optional<std::string>& value) -> const std::string* {
            return value ? &*value : nullptr;
        };
        const std::string* key = value_of(attributes_.property);
        // property is preferred but falls back to name when absent or blank: property=" "
        // name="Description" gives the key "description".
        if (key == nullptr || trim(*key).empty()) key = value_of(attributes_.name);
        const std::string* content = value_of(attributes_.content);
        if (key != nullptr && content != nullptr) {
            std::string name = to_lower_ascii(trim(*key));
            // try_emplace keeps the first value of each key, and at most 256 keys are kept; a
            // blank content claims no key, so a later non-blank one can still take it.
            if (!name.empty() && !trim(*content).empty() && meta_raw_.size() < 256)
                meta_raw_.try_emplace(std::move(name), *content);
        }
        // Only the first meta tag that names a known charset sets it; within one tag, charset
        // beats an http-equiv content-type, and an unknown label leaves later tags free to decide.
        if (!page_charset_seen_) {
            std::string label;
            if (const std::string* charset = value_of(attributes_.charset)) {
                label = *charset;
            } else if (const std::string* equiv = value_of(attributes_.http_equiv);
                       equiv != nullptr && content != nullptr &&
                       iequals_ascii(trim(*equiv), "content-type")) {
                label = charset_parameter(*content);
            }
            if (!label.empty()) {
                const Charset charset = charset_from_label(label);
                if (charset != Charset::Unknown) {
                    page_charset_ = charset;
                    page_charset_seen_ = true;
                }
            }
        }
        attributes_ = {};
        return;
    }
    if (raw_text_element(tag_name_)) {
        // Only the first title element is recorded: title_done_ stops later ones, whose text is
        // still skipped as raw text.
        if (tag_name_ == "title" && !title_done_) in_title_ = true;
        enter_raw_text(tag_name_);
    }
}

void PageMetadataReader::step(char c) {
    switch (state_) {
        case State::Data:
            if (c == '<') state_ = State::TagOpen;
            return;
        case State::RawText: {
            // The "</" must match exactly and the name case-insensitively against the lowered
            // raw_end_, so "</TITLE" ends a title.
            const auto matches = [this](char next) {
                return raw_matched_ < raw_end_.size() &&
                       (raw_matched_ < 2 ? next == raw_end_[raw_matched_]
                                         : lower(next) == raw_end_[raw_matched_]);
            };
            if (raw_matched_ == raw_end_.size()) {
                // "</title" seen: it ends the element only when the name ends here.
                if (is_space(c) || c == '/' || c == '>') {
                    end_tag_ = true;
                    // The name comes back from raw_end_ after "</"; anything before ">" is then
                    // read as attributes of an end tag, which keep no values.
                    tag_name_ = raw_end_.substr(2);
                    attributes_ = {};
                    raw_matched_ = 0;
                    state_ = State::BeforeAttributeName;
                    if (c == '>') emit_tag();
                    return;
                }
            } else if (matches(c)) {
                ++raw_matched_;
                return;
            }
            // Not the end tag after all: what was held back is text.
            if (in_title_) append_capped(title_raw_, std::string_view(raw_end_).substr(0, raw_matched_));
            raw_matched_ = 0;
            // A "<" may begin the real end tag, so it is held as the first matched byte instead of
            // being added as text.
            if (c == '<') {
                raw_matched_ = 1;
            } else if (in_title_) {
                append_capped(title_raw_, std::string_view(&c, 1));
            }
            return;
        }
        case State::TagOpen:
            if (is_alpha(c)) {
                start_tag_name(c, false);
            } else if (c == '/') {
                state_ = State::EndTagOpen;
            } else if (c == '!') {
                markup_.clear();
                state_ = State::MarkupDeclaration;
            } else if (c == '?') {
                state_ = State::BogusComment;
            } else {
                state_ = State::Data;  // a lone "<" is text
                // A second "<" straight after, as in "<<b>", may itself open a tag.
                if (c == '<') state_ = State::TagOpen;
            }
            return;
        // "</>" is dropped entirely, and "</" followed by a non-letter runs to the next ">" as a
        // bogus comment.
        case State::EndTagOpen:
            if (is_alpha(c)) {
                start_tag_name(c, true);
            } else if (c == '>') {
                state_ = State::Data;
            } else {
                state_ = State::BogusComment;
            }
            return;
        // A "/" moves on to attributes, so "<meta/>" still ends at its ">"; names are kept to 64
        // characters, which still leaves the compared names intact.
        case State::TagName:
            if (is_space(c)) {
                state_ = State::BeforeAttributeName;
            } else if (c == '/') {
                state_ = State::BeforeAttributeName;
            } else if (c == '>') {
                emit_tag();
            } else if (tag_name_.size() < 64) {
                tag_name_ += lower(c);
            }
            return;
        case State::BeforeAttributeName:
            // Slashes between attributes are skipped, so self-closing tags still end at ">".
            if (is_space(c) || c == '/') return;
            if (c == '>') {
                emit_tag();
                return;
            }
            begin_attribute(c);
            return;
        case State::AttributeName:
            if (is_space(c)) {
                state_ = State::AfterAttributeName;
            } else if (c == '/') {
                end_attribute();
                state_ = State::BeforeAttributeName;
            } else if (c == '=') {
                state_ = State::BeforeAttributeValue;
            } else if (c == '>') {
                emit_tag();
            } else if (attribute_name_.size() < 64) {
                attribute_name_ += lower(c);
            }
            return;
        // Any byte but "=" or ">" closes the previous attribute with no value, as in "<meta a
        // b=c>", where "a" is stored as "".
        case State::AfterAttributeName:
            if (is_space(c)) return;
            if (c == '=') {
                state_ = State::BeforeAttributeValue;
            } else if (c == '>') {
                emit_tag();
            } else {
                end_attribute();
                if (c == '/') {
                    state_ = State::BeforeAttributeName;
                } else {
                    begin_attribute(c);
                }
            }
            return;
        // ">" here ends the tag with an empty value, as in "<meta content=>".
        case State::BeforeAttributeValue:
            if (is_space(c)) return;
            if (c == '"') {
                state_ = State::AttributeValueDoubleQuoted;
            } else if (c == '\'') {
                state_ = State::AttributeValueSingleQuoted;
            } else if (c == '>') {
                emit_tag();
            } else {
                state_ = State::AttributeValueUnquoted;
                if (record_attribute()) attribute_value_ += c;
            }
            return;
        case State::AttributeValueDoubleQuoted:
        case State::AttributeValueSingleQuoted:
            // The matching quote ends the value; the other quote kind stays part of it.
            if (c == (state_ == State::AttributeValueDoubleQuoted ? '"' : '\'')) {
                end_attribute();
                state_ = State::AfterAttributeValueQuoted;
            } else if (record_attribute() && attribute_value_.size() < MAX_KEPT_BYTES) {
                attribute_value_ += c;
            }
            return;
        case State::AttributeValueUnquoted:
            // Unquoted values end only at white space or ">", so quotes inside them are kept as
            // text.
            if (is_space(c)) {
                end_attribute();
                state_ = State::BeforeAttributeName;
            } else if (c == '>') {
                emit_tag();
            } else if (record_attribute() && attribute_value_.size() < MAX_KEPT_BYTES) {
                attribute_value_ += c;
            }
            return;
        // A missing space still starts a new attribute: a="1"b="2" gives two attributes.
        case State::AfterAttributeValueQuoted:
            if (is_space(c) || c == '/') {
                state_ = State::BeforeAttributeName;
            } else if (c == '>') {
                emit_tag();
            } else {
                begin_attribute(c);
            }
            return;
        case State::MarkupDeclaration:
            // "<!--" opens a comment; anything else ("<!DOCTYPE", "<![CDATA[") is a bogus comment.
            markup_ += c;
            // A lone "-" may still become "<!--"; "<!-x" goes on as a bogus comment, and "<!>" or
            // "<!->" ends at once.
            if (markup_ == "-") return;
            if (markup_ == "--") {
                dashes_ = 0;
                markup_.clear();
                state_ = State::Comment;
                return;
            }
            state_ = c == '>' ? State::Data : State::BogusComment;
            return;
        case State::Comment:
            // Ends at "-->", and at once for "<!-->" and "<!--->".
            if (c == '-') {
                ++dashes_;
                markup_ += c;
            } else if (c == '>' && (dashes_ >= 2 || markup_.size() == dashes_)) {
                state_ = State::Data;
            } else {
                dashes_ = 0;
                markup_ = "x";
            }
            return;
        case State::BogusComment:
            if (c == '>') state_ = State::Data;
            return;
    }
}

// The header's charset wins over the page's; because this is const and only reads state, it can be
// called at any point, and a title with no end tag keeps whatever text arrived.
PageMetadata PageMetadataReader::finish() const {
    const Charset charset = declared_ != Charset::Unknown ? declared_ : page_charset_;
    PageMetadata metadata;
    metadata.has_player = has_player_;
    metadata.title = collapse_white_space(decode_html_references(decode_text(title_raw_, charset)));
    for (const auto& [key, raw] : meta_raw_) {
        // Values are decoded from the charset first, then their references, then trimmed; a value
        // that ends up blank is dropped.
        std::string value(trim(decode_html_references(decode_text(raw, charset), true)));
        if (!value.empty()) metadata.meta.emplace(decode_text(key, charset), std::move(value));
    }
    return metadata;
}

}  // namespace vopa::web
