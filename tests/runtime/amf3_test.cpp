/*
 * Checks the AMF3 writer and reader against byte listings typed by hand. The bytes helper turns a
 * listing into input for decode or into the expected output of Writer. The main concern is the
 * format's reference tables: strings, objects and traits are numbered in the order they are sent,
 * so one miscounted value shifts later references. The last tests feed broken, truncated and very
 * deep input, which decode must refuse by returning nothing.
 */
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "runtime/amf3/reader.h"
#include "runtime/amf3/writer.h"

namespace runtime::amf3 {
namespace {

/// Bytes written by hand: pairs of hex digits, and 'text for the letters themselves.
std::string bytes(const std::string& listing) {
    std::string result;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // Words are split at white space, so quoted text cannot contain a space. '5 is the
        // character 5, while 05 is the byte five.
        result += word[0] == '\'' ? word.substr(1) : std::string(1, static_cast<char>(std::stoi(word, nullptr, 16)));
    }
    return result;
}

std::string repeated(const std::string& piece, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += piece;
    return result;
}

// Integers use 29 bits, seven to a byte with the high bit meaning more follows, and all eight in a
// fourth byte. So 128 is 81 00, and -1 is all ones. Values outside -2^28 to 2^28 - 1, fractions
// and negative zero need the eight-byte double.
TEST(Amf3, NumbersTakeTheirShortestExactForm) {
    const std::pair<double, const char*> cases[] = {
        {0, "04 00"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16383, "04 FF 7F"},
        {16384, "04 81 80 00"},
        {2097151, "04 FF FF 7F"},
        {2097152, "04 80 C0 80 00"},
        {268435455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268435456, "04 C0 80 80 00"},
        {268435456, "05 41 B0 00 00 00 00 00 00"},
        {-268435457, "05 C1 B0 00 00 01 00 00 00"},
        {0.1, "05 3F B9 99 99 99 99 99 9A"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {INFINITY, "05 7F F0 00 00 00 00 00 00"},
    };
    for (const auto& [number, listing] : cases) {
        Writer writer;
        writer.number(number);
        EXPECT_EQ(writer.take_bytes(), bytes(listing)) << number;
        EXPECT_EQ(decode(bytes(listing))->root.number(), number);
    }
}

TEST(Amf3, WritesObjectsAndArraysWithRepeatedStringsAsReferences) {
    Writer writer;
    writer.begin_object();
    writer.member("a");
    // The count closes the array: after its fourth element the writer is back in the outer object,
    // with no end call.
    writer.begin_array(4);
    writer.undefined();
    writer.string("");
    writer.string("hi");
    writer.begin_object();
    writer.member("hi");
    writer.string("a");
    writer.end_object();
    writer.end_object();
    // Lengths are sent as twice the size plus one, so 05 precedes the two letters of hi.
    // References are twice the index: 02 is hi and 00 is a. The empty string takes no index,
    // otherwise hi would be 04.
    EXPECT_EQ(writer.take_bytes(), bytes("0A 0B 01  03 'a 09 09 01  00  06 01  06 05 'hi  0A 0B 01 02 06 00 01  01"));
}

TEST(Amf3, ReadsDenseAssociativeAndMixedArrays) {
    const auto document =
        decode(bytes("09 07  03 '5 04 32  05 '06 04 3C  07 'tag 04 46  15 '4294967294 04 50  01"
                     "  00  01  04 14"));
    ASSERT_TRUE(document);
    const Value array = document->root;
    EXPECT_EQ(array[2].number(), 20);
    EXPECT_EQ(array[5].number(), 50);
    EXPECT_EQ(array[4294967294].number(), 80);
    // Places 0 and 1 hold undefined and null, and 3 was never sent. Key 06 is not the usual
    // spelling of an index, so it does not fill place 6.
    for (const int hole : {0, 1, 3, 6}) EXPECT_FALSE(array[hole].number()) << hole;
}

TEST(Amf3, ReadsSealedAndDynamicMembersThroughEveryKindOfReference) {
    // Strings are numbered Pt 0, x 1, y 2. Objects count from the outer array as 0, so 0A 04 means
    // object 2, the second element, and 09 00 makes the array contain itself.
    const auto document =
        decode(bytes("09 0B 01"
                     "  0A 23 05 'Pt 03 'x 03 'y  04 01 04 02"  // class Pt, sealed x and y
                     "  0A 1B 01 02  04 03  04 06 00  01"       // sealed x, dynamic y = "Pt"
                     "  0A 01  0A 05 04 07 01  04 08"           // Pt, whose x has the second traits
                     "  0A 04"                                  // the second element again
                     "  09 00"));                               // the array itself
    ASSERT_TRUE(document);
    const Value array = document->root;
    EXPECT_EQ(array[0]["y"].number(), 2);
    EXPECT_EQ(array[1]["x"].number(), 3);
    EXPECT_EQ(array[1]["y"].text(), "Pt");
    EXPECT_EQ(array[2]["x"]["x"].number(), 7);
    EXPECT_EQ(array[2]["y"].number(), 8);
    EXPECT_EQ(array[3]["x"].number(), 3);
    EXPECT_EQ(array[4][4][4][0]["x"].number(), 1);
}

TEST(Amf3, PassesOverOtherTypesAndStillCountsThemAsReferences) {
    const struct {
        const char* listing;
        const char* reference_to_next_object;
    } cases[] = {
        {"02", "02"},
        {"03", "02"},
        {"07 09 '<a/>", "04"},
        {"08 01 42 78 BC FE 56 80 00 00", "04"},
        {"0B 09 '<a/>", "04"},
        {"0C 07 0A 09 FF", "04"},
        {"0D 05 00  00 00 00 01  FF FF FF FF", "04"},
        {"0E 03 01  00 00 00 01", "04"},
        {"0F 03 00  3F F0 00 00 00 00 00 00", "04"},
        {"10 05 00 03 '*  09 01 01  04 01", "06"},
        {"11 03 00  06 03 'k  0C 01", "06"},
    };
    for (const auto& [listing, reference] : cases) {
        // The last element refers back to the array holding 42. Its index is 1 if the tested value
        // takes no number (02), 2 if it takes one (04), and 3 if it also contains a numbered value
        // (06).
        const auto document = decode(bytes(std::string("09 07 01 ") + listing + " 09 03 01 04 2A  09 " + reference));
        ASSERT_TRUE(document) << listing;
        EXPECT_FALSE(document->root[0].number()) << listing;
        EXPECT_EQ(document->root[2][0].number(), 42) << listing;
    }
}

TEST(Amf3, RefusesMalformedInput) {
    for (const char* listing : {
             "12 01",  // no such type
             "06 00",  // a string, an object and traits that were never sent
             "09 03 01 0A 02",
             "0A 01",
             "0A 07 03 'C 00",     // externalizable
             "06 FF FF FF FF 'a",  // sizes that the input cannot hold
             "09 FF FF FF FF 01 00",
             "0A FF FF FF F3 01 01",
             "0F FF FF FF FF 00",
             "11 FF FF FF FF 00 00 00",
         }) {
        EXPECT_FALSE(decode(bytes(listing))) << listing;
    }
    const std::string whole = bytes("0A 0B 01  03 'a 09 03 01 05 3F F0 00 00 00 00 00 00  03 'b 04 81 00  01");
    ASSERT_TRUE(decode(whole));
    // Every shorter prefix must fail, even the one that lacks only the closing 01.
    for (std::size_t length = 0; length < whole.size(); ++length) EXPECT_FALSE(decode(whole.substr(0, length)));
}

TEST(Amf3, DeepNestingIsRefusedBeforeTheStackRunsOut) {
    // One level is an array or an object vector with a single element, so both recursive paths are
    // tried.
    for (const char* level : {"09 03 01", "10 03 00 01"}) {
        EXPECT_TRUE(decode(repeated(bytes(level), 100) + bytes("01")));
        EXPECT_FALSE(decode(repeated(bytes(level), 500'000) + bytes("01")));
    }
}

}  // namespace
}  // namespace runtime::amf3
