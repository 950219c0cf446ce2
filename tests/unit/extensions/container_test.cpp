// zlib streams, and cutting module segments out of the icon container.
#include <string>

#include <gtest/gtest.h>

#include "hub/extensions/base85.h"
#include "hub/extensions/container_reader.h"
#include "hub/extensions/container_writer.h"
#include "hub/extensions/zlib_stream.h"

namespace vopa {
namespace {

// Stands in for the image: the reader never looks at it.
const std::string IMAGE = std::string("\x89PNG\r\n\x1a\n", 8) + "fake image data" + "IEND\xae\x42\x60\x82";

TEST(ZlibStream, RoundTripAtMaximumCompression) {
    const std::string text = "phone_server " + std::string(5000, 'x') + "\xc3\xa4";
    const std::string stream = zlib_deflate(text);
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(stream[0]), 0x78);
    EXPECT_EQ(static_cast<unsigned char>(stream[1]), 0xda);
    EXPECT_EQ(zlib_inflate(stream), text);
    EXPECT_EQ(zlib_inflate(zlib_deflate("")), "");
}

TEST(ZlibStream, RejectsDamagedStreams) {
    const std::string stream = zlib_deflate("theme theme theme theme");
    std::string bad_header = stream;
    bad_header[1] = '\x00';
    std::string bad_checksum = stream;
    bad_checksum.back() = static_cast<char>(bad_checksum.back() ^ 0x01);
    for (const std::string& damaged :
         {std::string(), std::string("not zlib"), stream.substr(0, stream.size() - 3), bad_header,
          bad_checksum, stream + "x"})
        EXPECT_THROW(zlib_inflate(damaged), ZlibError);
}

TEST(ContainerReader, FindsEachSegmentOfAWrittenContainer) {
    const std::vector<SegmentSource> segments = {{"291", "minigame_windows"},
                                                 {"301", "theme"},
                                                 {"HF6", "cards_and_clicker", SegmentRule::nul_padded, 341}};
    const std::string container = write_container(IMAGE, segments);
    EXPECT_EQ(container.substr(0, IMAGE.size()), IMAGE);
    EXPECT_EQ(container.substr(IMAGE.size(), 19), "VOPA_EXT_BEGIN_291\n");
    EXPECT_EQ(container.back(), '\n');
    EXPECT_NE(container.find(std::string(341, '\0') + "VOPA_EXT_END_HF6"), std::string::npos);
    for (const SegmentSource& segment : segments)
        EXPECT_EQ(read_module_text(container, segment.tag, segment.rule), segment.text);
}

TEST(ContainerReader, PayloadIsExactlyTheLineBetweenTheMarkers) {
    const std::string payload = encode_module_text("theme");
    const std::string container = IMAGE + "VOPA_EXT_BEGIN_301\n" + payload + "\nVOPA_EXT_END_301\n\n\n";
    EXPECT_EQ(find_segment_payload(container, "301", SegmentRule::plain), payload);
    EXPECT_EQ(static_cast<unsigned char>(base85_decode(payload)[1]), 0xda);
}

TEST(ContainerReader, NulPaddedSegmentNeedsItsOwnRule) {
    const std::string container =
        write_container(IMAGE, {{"HF6", "cards_and_clicker", SegmentRule::nul_padded, 341}});
    EXPECT_EQ(read_module_text(container, "HF6", SegmentRule::nul_padded), "cards_and_clicker");
    try {
        read_module_text(container, "HF6", SegmentRule::plain);
        ADD_FAILURE() << "the plain rule found an end marker that follows NUL bytes";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "end marker missing");
    }
    // Without a NUL run the line feed before the end marker is trimmed away just the same.
    const std::string no_run =
        write_container(IMAGE, {{"HF6", "cards_and_clicker", SegmentRule::nul_padded, 0}});
    EXPECT_EQ(read_module_text(no_run, "HF6", SegmentRule::nul_padded), "cards_and_clicker");
}

TEST(ContainerReader, FailuresOfOneSegment) {
    const std::string good = encode_module_text("theme");
    const std::string bad_stream = base85_encode("\x78\xda not deflate data");
    struct Case {
        const char* what;
        std::string container;
        const char* message_start;
    };
    const Case cases[] = {
        {"no begin marker", IMAGE + "VOPA_EXT_BEGIN_30\n" + good + "\nVOPA_EXT_END_301\n",
         "begin marker missing"},
        {"begin marker without its line feed", IMAGE + "VOPA_EXT_BEGIN_301" + good + "\nVOPA_EXT_END_301\n",
         "begin marker missing"},
        {"no end marker", IMAGE + "VOPA_EXT_BEGIN_301\n" + good + "\n", "end marker missing"},
        {"end marker without a line feed", IMAGE + "VOPA_EXT_BEGIN_301\n" + good + "VOPA_EXT_END_301\n",
         "end marker missing"},
        {"end marker only before the begin marker",
         IMAGE + "\nVOPA_EXT_END_301\nVOPA_EXT_BEGIN_301\n" + good + "\n", "end marker missing"},
        {"bad base85", IMAGE + "VOPA_EXT_BEGIN_301\n" + good + ",\nVOPA_EXT_END_301\n", "invalid base85"},
        {"line break inside the payload",
         IMAGE + "VOPA_EXT_BEGIN_301\n" + good.substr(0, 5) + "\r" + good.substr(5) + "\nVOPA_EXT_END_301\n",
         "invalid base85"},
        {"damaged zlib data", IMAGE + "VOPA_EXT_BEGIN_301\n" + bad_stream + "\nVOPA_EXT_END_301\n",
         "damaged zlib"},
        {"text that is not UTF-8",
         IMAGE + "VOPA_EXT_BEGIN_301\n" + encode_module_text("th\xe9me") + "\nVOPA_EXT_END_301\n",
         "module text is not UTF-8"},
    };
    for (const Case& c : cases) {
        try {
            const std::string text = read_module_text(c.container, "301", SegmentRule::plain);
            ADD_FAILURE() << c.what << ": read " << text;
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.message_start, 0), 0u)
                << c.what << ": " << error.what();
        }
    }
}

TEST(ContainerReader, TakesTheFirstSegmentOfATag) {
    const std::string container =
        write_container(IMAGE, {{"310", "phone_server"}, {"320", "cloud_tunnel"}, {"310", "second"}});
    EXPECT_EQ(read_module_text(container, "310", SegmentRule::plain), "phone_server");
    EXPECT_EQ(read_module_text(container, "320", SegmentRule::plain), "cloud_tunnel");
}

TEST(ContainerReader, TagMustMatchWholly) {
    // "35" is a prefix of "350" but its begin marker needs a line feed right after the tag.
    const std::string container = write_container(IMAGE, {{"350", "live_stream"}});
    EXPECT_THROW(read_module_text(container, "35", SegmentRule::plain), ContainerError);
}

}  // namespace
}  // namespace vopa
