#include "shell/document_codec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace hx {
namespace {

namespace fs = std::filesystem;

std::string Repeat(std::string_view unit, std::size_t n) {
  std::string s;
  s.reserve(unit.size() * n);
  for (std::size_t i = 0; i < n; ++i) s += unit;
  return s;
}

// ---- GBK conversion ---------------------------------------------------------

TEST(Gbk, KnownBytesBothWays) {
  std::string gbk, utf8, bad;
  ASSERT_TRUE(Utf8ToGbk("中文abc，。", &gbk, &bad));
  EXPECT_EQ(gbk, "\xD6\xD0\xCE\xC4" "abc" "\xA3\xAC\xA1\xA3");
  ASSERT_TRUE(GbkToUtf8(gbk, &utf8));
  EXPECT_EQ(utf8, "中文abc，。");

  std::vector<int> codes;
  ASSERT_TRUE(Utf8ToGbkCodes("a中\r\n", &codes));
  EXPECT_EQ(codes, (std::vector<int>{97, 0xD6D0, 13, 10}));
}

// Every code of every lead/trail range: an assigned code survives the trip
// through UTF-8 unchanged; the user-defined areas are not assigned.
TEST(Gbk, EveryCodeRoundTripsThroughUtf8) {
  std::size_t assigned = 0;
  for (int code = 0; code <= 0xFEFE; ++code) {
    if (!IsGbkCodeShape(code)) continue;
    std::string utf8;
    if (!GbkCodesToUtf8({code}, &utf8)) continue;
    ++assigned;
    std::vector<int> back;
    ASSERT_TRUE(Utf8ToGbkCodes(utf8, &back)) << std::hex << code;
    ASSERT_EQ(back, std::vector<int>{code}) << std::hex << code;
  }
  EXPECT_GT(assigned, 21000u);  // 128 one-byte codes and the GBK repertoire
  EXPECT_LT(assigned, 24000u);

  struct Case {
    int code;
    bool shape;
    bool assigned;
  } cases[] = {
      {0x00, true, true},    {0x7F, true, true},    {0x80, false, false},  {0x8140, true, true},
      {0x813F, false, false}, {0x817F, false, false}, {0x81FF, false, false}, {0xFEFE, true, false},
      {0xA3A0, true, false}, {0xAAA1, true, false}, {0xB0A1, true, true},  {0xFE4F, true, true},
      {-1, false, false},    {0x10000, false, false},
  };
  for (const Case& c : cases) {
    std::string utf8;
    EXPECT_EQ(IsGbkCodeShape(c.code), c.shape) << std::hex << c.code;
    EXPECT_EQ(GbkCodesToUtf8({c.code}, &utf8), c.assigned) << std::hex << c.code;
  }
}

TEST(Gbk, ReportsTheCharacterItCannotHold) {
  struct Case {
    std::string text;
    std::string bad;
  } cases[] = {
      {"甲乙\xF0\x9F\x98\x80丙", "\xF0\x9F\x98\x80"},  // an emoji
      {"abc\xE2\x82\xAC", "\xE2\x82\xAC"},            // the euro sign has no two-byte code
      {"ok\xFFok", "\xFF"},                           // malformed UTF-8
      {"한", "한"},
  };
  for (const Case& c : cases) {
    std::vector<int> codes;
    std::string bad;
    EXPECT_FALSE(Utf8ToGbkCodes(c.text, &codes, &bad)) << c.text;
    EXPECT_EQ(bad, c.bad);
    std::string stored, error;
    EXPECT_FALSE(EncodeDocument(c.text, kDocumentShift, &stored, &error));
    EXPECT_NE(error.find(c.bad), std::string::npos) << error;
  }
  std::string gbk, bad;
  EXPECT_FALSE(Utf8ToGbk("前\xF0\x9F\x98\x80后", &gbk, &bad));
  EXPECT_EQ(bad, "\xF0\x9F\x98\x80");
  std::string utf8;
  std::size_t at = 99;
  EXPECT_FALSE(GbkToUtf8("ab\xD6", &utf8, &at));  // cut-off two-byte character
  EXPECT_EQ(at, 2u);
}

// ---- documents ---------------------------------------------------------------

TEST(Document, ShiftsByName) {
  EXPECT_EQ(DocumentShiftFor("祝由须知.god"), kIncantationShift);
  for (const char* name : {"奇门理论.god", "命理基础.god", "三世因果劝世文.god", "符咒心得.god", "使用说明.god", "readme.god"})
    EXPECT_EQ(DocumentShiftFor(name), kDocumentShift) << name;
  EXPECT_NE(kDocumentShift, kIncantationShift);
}

TEST(Document, StoresEachCodeMinusTheShift) {
  for (int shift : {kDocumentShift, kIncantationShift, 7}) {
    std::string stored, error;
    ASSERT_TRUE(EncodeDocument("abc", shift, &stored, &error)) << error;
    EXPECT_EQ(stored, std::string({static_cast<char>(97 - shift), static_cast<char>(98 - shift),
                                   static_cast<char>(99 - shift)}));
    const DocumentText d = DecodeDocument(stored, shift);
    EXPECT_EQ(d.status, DocumentStatus::kOk);
    EXPECT_EQ(d.text, "abc");
  }
  // Two-byte codes are shifted as whole numbers: 0xB0A1 - 1 = 0xB0A0.
  std::string stored, error;
  ASSERT_TRUE(EncodeDocument("啊", 1, &stored, &error));
  EXPECT_EQ(stored, "\xB0\xA0");
}

TEST(Document, RoundTripsWithBothShifts) {
  const std::string texts[] = {
      "",
      "第一行\r\n下一行，有标点：“引号”（括号）、顿号。\r\n",
      "<html><head><meta charset=\"gbk\"><title>使用说明</title></head>\r\n"
      "<body style=\"margin:1em\">\r\n<p>A&amp;B 1+1=2 # % ~ {x} [y] |</p>\r\n</body></html>\r\n",
      "\r\n\r\n空行在前\r\n\r\n",
      "末行没有换行",
      "丄丅 龟龠 々 ü ¤ § ＄",  // GBK extension and symbol rows
  };
  for (int shift : {kDocumentShift, kIncantationShift}) {
    for (const std::string& t : texts) {
      std::string stored, error;
      ASSERT_TRUE(EncodeDocument(t, shift, &stored, &error)) << shift << " " << t << " " << error;
      std::size_t breaks = 0;
      for (char c : t) breaks += (c == '\n');
      std::size_t crs = 0, lfs = 0;
      for (char c : stored) crs += (c == '\r'), lfs += (c == '\n');
      EXPECT_EQ(crs, breaks);  // only the real line breaks the encoder adds
      EXPECT_EQ(lfs, breaks);
      const DocumentText d = DecodeDocument(stored, shift);
      ASSERT_EQ(d.status, DocumentStatus::kOk) << d.error;
      EXPECT_EQ(d.text, t);
      EXPECT_FALSE(d.truncated);
      // The wrong shift never gives the text back.
      if (!t.empty()) {
        EXPECT_NE(DecodeDocument(stored, shift + 1).text, t);
      }
    }
  }
}

// Every character whose stored code is an assigned GBK code comes back, in
// one document of all of them.
TEST(Document, EveryStorableCharacterRoundTrips) {
  for (int shift : {kDocumentShift, kIncantationShift}) {
    std::vector<int> codes;
    for (int code = 0; code <= 0xFEFE; ++code) {
      std::string ignored;
      const int s = code - shift;
      if (code == 10 || code == 13 || s == 10 || s == 13) continue;
      if (!GbkCodesToUtf8({code}, &ignored) || !GbkCodesToUtf8({s}, &ignored)) continue;
      codes.push_back(code);
      if (codes.size() % 100 == 0) codes.insert(codes.end(), {13, 10});
    }
    ASSERT_GT(codes.size(), 21000u);
    std::string text, stored, error;
    ASSERT_TRUE(GbkCodesToUtf8(codes, &text));
    ASSERT_TRUE(EncodeDocument(text, shift, &stored, &error)) << error;
    const DocumentText d = DecodeDocument(stored, shift);
    ASSERT_EQ(d.status, DocumentStatus::kOk);
    EXPECT_FALSE(d.truncated);
    EXPECT_TRUE(d.text == text) << shift;
  }
}

// A stored code must stay an assigned GBK code and must not be a line break.
TEST(Document, RefusesCodesTheShiftWouldBreak) {
  struct Case {
    std::string text;
    int shift;
    std::string named;
  } cases[] = {
      {"好！", 1, "！"},                 // 0xA3A1 - 1 lands in an unassigned area
      {"丂", 1, "丂"},                   // 0x8140 - 1: trail byte 0x3F
      {"二", -1, "二"},                  // 0xB6FE + 1: trail byte 0xFF
      {"齄", -1, "齄"},                  // 0xF7FE + 1, end of the table
      {"~\x7F", -1, "\x7F"},             // 128 is no code
      {"a\r\n", 3, "U+000D"},            // CR would be stored as LF
      {"x\n", 11, "U+000A"},             // below zero
      {"a\t", -1, "U+0009"},             // TAB would be stored as LF
      {"鿿", 0, "鿿"},                   // not in GBK at all
  };
  for (const Case& c : cases) {
    std::string stored = "untouched?", error;
    EXPECT_FALSE(EncodeDocument(c.text, c.shift, &stored, &error)) << c.text;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.text << ": " << error;
  }
  // Decoding: a stored code whose shifted code is not GBK makes the file unreadable.
  EXPECT_EQ(DecodeDocument("\xB6\xFE", 1).status, DocumentStatus::kUnreadable);
  EXPECT_EQ(DecodeDocument("a\x80" "b", 0).status, DocumentStatus::kUnreadable);
  EXPECT_EQ(DecodeDocument("a\xB0", 0).status, DocumentStatus::kUnreadable);
  EXPECT_EQ(DecodeDocument("\xB0\r\n\xA1", 0).status, DocumentStatus::kUnreadable);  // no pair across a line break
  EXPECT_EQ(DecodeDocument("\xAA\xA1", 0).status, DocumentStatus::kUnreadable);      // not assigned
}

TEST(Document, JoinsLinesWithoutTheirBreaks) {
  struct Case {
    std::string stored;
    std::string text;
  } cases[] = {
      {"ab\r\ncd\r\n", "abcd"}, {"ab\ncd", "abcd"},   {"ab\rcd\r", "abcd"},
      {"ab\r\n\r\ncd", "abcd"}, {"\r\n\n\r", ""},     {"\xD6\xD0\n\xCE\xC4", "中文"},
  };
  for (const Case& c : cases) {
    const DocumentText d = DecodeDocument(c.stored, 0);
    ASSERT_EQ(d.status, DocumentStatus::kOk);
    EXPECT_EQ(d.text, c.text);
    EXPECT_FALSE(d.truncated);
  }
}

// Reading stops after the line that brings the text to 32,768 characters,
// counted by character whatever their byte length.
TEST(Document, ReadLimitEndsAfterTheBoundaryLine) {
  const std::size_t limit = kReadLimitChars;
  const std::string wide = "\xB0\xA1";  // one character, two bytes
  struct Case {
    std::vector<std::string> lines;
    std::size_t chars;  // characters read
    bool truncated;
  } cases[] = {
      {{std::string(limit - 1, 'a'), "xy", "z"}, limit + 1, true},  // one under: the next line is read whole
      {{std::string(limit, 'a'), "z"}, limit, true},                // exactly at the limit: stop
      {{std::string(limit, 'a')}, limit, false},                    // nothing left unread
      {{std::string(limit + 5, 'a'), "z"}, limit + 5, true},        // a single long line is read whole
      {{Repeat(wide, 20000), std::string(limit - 20001, 'a'), "b", "c"}, limit, true},
      {{Repeat(wide, 20000), std::string(limit - 20000, 'a'), "b"}, limit, true},
      {{"abc", "", "def"}, 6, false},
  };
  for (const Case& c : cases) {
    std::string stored;
    for (const std::string& l : c.lines) stored += l + "\r\n";
    const DocumentText d = DecodeDocument(stored, 0);
    ASSERT_EQ(d.status, DocumentStatus::kOk);
    std::vector<int> codes;
    ASSERT_TRUE(Utf8ToGbkCodes(d.text, &codes));
    EXPECT_EQ(codes.size(), c.chars);
    EXPECT_EQ(d.truncated, c.truncated);
  }
}

class DocumentFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hx_codec_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(DocumentFile, ReadsWhatWasWritten) {
  std::string stored, error;
  ASSERT_TRUE(EncodeDocument("祝由\r\n须知\r\n", kIncantationShift, &stored, &error)) << error;
  const fs::path file = dir_ / "祝由须知.god";
  std::ofstream(file, std::ios::binary) << stored;
  const DocumentText d = ReadDocumentFile(file, kIncantationShift);
  ASSERT_EQ(d.status, DocumentStatus::kOk);
  EXPECT_EQ(d.text, "祝由\r\n须知\r\n");
}

TEST_F(DocumentFile, MissingAndUnreadableFiles) {
  const DocumentText missing = ReadDocumentFile(dir_ / "命理基础.god", kDocumentShift);
  EXPECT_EQ(missing.status, DocumentStatus::kNotFound);
  EXPECT_EQ(missing.error, "文件未找到");
  EXPECT_TRUE(missing.text.empty());

  EXPECT_EQ(ReadDocumentFile(dir_, kDocumentShift).status, DocumentStatus::kUnreadable);
  const fs::path broken = dir_ / "broken.god";
  std::ofstream(broken, std::ios::binary) << "abc\xFF";
  const DocumentText d = ReadDocumentFile(broken, kDocumentShift);
  EXPECT_EQ(d.status, DocumentStatus::kUnreadable);
  EXPECT_FALSE(d.error.empty());
}

// The documents shipped with the program, encoded and decoded the way the
// build does it; the test does not depend on the build step's output.
TEST(ShippedDocuments, EncodeDecodeAndCarryTheirCaptions) {
  struct Doc {
    const char* source;
    const char* god;
    const char* caption;  // the page title a web document must carry; null for text
  } docs[] = {
      {"奇门理论.txt", "奇门理论.god", nullptr},        {"命理基础.txt", "命理基础.god", nullptr},
      {"三世因果劝世文.txt", "三世因果劝世文.god", nullptr}, {"符咒心得.htm", "符咒心得.god", "符咒心得"},
      {"祝由须知.htm", "祝由须知.god", "祝由须知"},      {"使用说明.htm", "使用说明.god", "使用说明"},
      {"readme.htm", "readme.god", "升级说明"},
  };
  const fs::path dir = fs::path(HX_SOURCE_DIR) / "data" / "documents";
  for (const Doc& d : docs) {
    SCOPED_TRACE(d.source);
    std::ifstream in(dir / d.source, std::ios::binary);
    ASSERT_TRUE(in);
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(source.find('\r'), std::string::npos);  // LF in the repository
    std::string shown;
    for (char c : source) {
      if (c == '\n') shown += '\r';
      shown += c;
    }
    std::string stored, error;
    ASSERT_TRUE(EncodeDocument(shown, DocumentShiftFor(d.god), &stored, &error)) << error;
    const DocumentText back = DecodeDocument(stored, DocumentShiftFor(d.god));
    ASSERT_EQ(back.status, DocumentStatus::kOk);
    EXPECT_FALSE(back.truncated);
    EXPECT_TRUE(back.text == shown);
    std::vector<int> codes;
    ASSERT_TRUE(Utf8ToGbkCodes(back.text, &codes));
    EXPECT_GT(codes.size(), 2000u);
    if (!d.caption) continue;

    std::smatch m;
    ASSERT_TRUE(std::regex_search(shown, m, std::regex("<title>([^<]*)</title>")));
    EXPECT_EQ(m[1].str(), d.caption);
    EXPECT_NE(shown.find("<meta charset=\"gbk\">"), std::string::npos);  // tem.htm is written in GBK
    EXPECT_EQ(shown.find("<script"), std::string::npos);
    EXPECT_EQ(shown.find("http"), std::string::npos);  // nothing remote
    // Every in-page link has its target.
    std::set<std::string> ids;
    const std::regex id("id=\"([^\"]+)\""), href("href=\"#([^\"]+)\"");
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), id); it != std::sregex_iterator(); ++it)
      ids.insert((*it)[1].str());
    for (auto it = std::sregex_iterator(shown.begin(), shown.end(), href); it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(ids.count((*it)[1].str())) << (*it)[1].str();
  }
}

}  // namespace
}  // namespace hx
