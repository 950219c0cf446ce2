// Reads the public metadata of one HTML page while its bytes arrive: the title, the first value of
// each meta key and whether the page has a player (an iframe or a canvas). It tolerates any markup,
// keeps only what it reports, and never fails on content.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "hub/web/text_charset.h"

namespace vopa::web {

struct PageMetadata {
    // The title element's text with white-space runs collapsed and trimmed.
    std::string title;
    // Meta key (property, else name; lower case, trimmed) → content (trimmed); first occurrence wins.
    std::map<std::string, std::string> meta;
    bool has_player = false;

    // The value for `key`, "" when absent.
    std::string get(const std::string& key) const {
        const auto found = meta.find(key);
        return found == meta.end() ? std::string() : found->second;
    }
};

class PageMetadataReader {
  public:
    // `declared`: the charset the response header names (Unknown when it names none), which wins over
    // a charset the page declares in its own markup.
    explicit PageMetadataReader(Charset declared = Charset::Unknown) : declared_(declared) {}

    // The next bytes of the page, in any split.
    void feed(std::string_view bytes);
    // The metadata of everything fed so far; a tag cut off by the end is dropped.
    PageMetadata finish() const;

  private:
    enum class State {
        Data,
        TagOpen,
        EndTagOpen,
        TagName,
        BeforeAttributeName,
        AttributeName,
        AfterAttributeName,
        BeforeAttributeValue,
        AttributeValueDoubleQuoted,
        AttributeValueSingleQuoted,
        AttributeValueUnquoted,
        AfterAttributeValueQuoted,
        MarkupDeclaration,
        Comment,
        BogusComment,
        RawText,
    };

    void step(char c);
    void start_tag_name(char c, bool end_tag);
    void begin_attribute(char c);
    void end_attribute();
    void emit_tag();
    void enter_raw_text(std::string_view end_tag);
    bool record_attribute() const;

    Charset declared_;
    Charset page_charset_ = Charset::Unknown;
    bool page_charset_seen_ = false;

    State state_ = State::Data;
    std::string tag_name_;
    bool end_tag_ = false;
    std::string attribute_name_;
    std::string attribute_value_;
    // The attributes of the current tag that the reader needs (meta tags only); the first of each wins.
    struct MetaAttributes {
        std::optional<std::string> property, name, content, charset, http_equiv;
    };
    MetaAttributes attributes_;
    std::string markup_;      // what follows "<!" until it is known to be a comment
    std::size_t dashes_ = 0;  // "-" seen in a row inside a comment
    std::string raw_end_;     // "</title" etc. while inside raw text
    std::size_t raw_matched_ = 0;
    bool in_title_ = false;
    bool title_done_ = false;

    std::string title_raw_;
    std::map<std::string, std::string> meta_raw_;
    bool has_player_ = false;
};

}  // namespace vopa::web
