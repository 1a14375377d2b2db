/*
 * Loads small text assets through the catalogue, from the packaged folder and from a loopback
 * server that can offer replacements. Offer sets up what the server lists and serves and then
 * initializes the catalogue; Fresh loads a text again without help from memory. The tests compare
 * texts, counted requests and what is left in the cache folder.
 */
#include "engine/assets/catalogue.h"

#include <gmock/gmock.h>

#include "platform/crypto.h"
#include "support/log_capture.h"
#include "support/loopback_http_server.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

struct Memo {
  static std::expected<Memo, std::string> Load(const std::filesystem::path& file) {
    // A file that cannot be read counts as empty, so both end in the same error.
    const std::string text = platform::ReadFile(file).value_or("");
    if (text.empty()) return std::unexpected(file.string() + " is empty");
    return Memo{text};
  }

  std::string Text;
};

CORVANE_ASSET_LOADER(Memo, "memos", ".txt");

class CatalogueTest : public testing::Test, public TestAssets, public TestEngine {
 protected:
  CatalogueTest() { Write("memos/a.txt", "packaged"); }

  // The list carries the SHA-256 of promised while the server sends served. Passing two different
  // texts makes a download that does not match its entry.
  void Offer(const std::string& path, std::string_view promised, std::string served) {
    Server.Answer("/catalogue.json", {.Body = fmt::format(R"({{"{}": {{"sha256": "{}"}}}})", path,
                                                          platform::ToHex(platform::Sha256(promised)))});
    Server.Answer("/" + path, {.Body = std::move(served)});
    Await(Assets().Initialize(Server.Url(), Cache.Path()));
  }

  std::string Fresh(std::string key) {
    // Drops what no one holds, so the load cannot be answered from memory.
    Assets().ReleaseUnused();
    return Await(Assets().Load<Memo>(std::move(key)))->Text;
  }

  LoopbackHttpServer Server;
  platform::TemporaryFolder Cache;
  LogCapture Logged;
};

TEST_F(CatalogueTest, LoadsAreSharedAndKeptWhileInUse) {
  auto first = Assets().Load<Memo>("a");
  auto held = Await(Assets().Load<Memo>("a"));
  EXPECT_EQ(Await(first), held);
  // The first load is let go too, so that once held is reset nothing in the test holds the asset.
  first = {};
  Assets().ReleaseUnused();
  EXPECT_EQ(Assets().LoadNow<Memo>("a"), held);
  held.reset();
  Assets().ReleaseUnused();
  EXPECT_EQ(Assets().LoadedCount<Memo>(), 0u);
}

TEST_F(CatalogueTest, UnknownAndFaultyAssetsFail) {
  Write("memos/empty.txt", "");
  for (const char* key : {"missing", "empty", "../memos/a"}) EXPECT_THROW(Fresh(key), AssetError) << key;
  for (const char* key : {"", "Items", "Items[nothing]", "Nothing[x]"}) {
    EXPECT_FALSE(Assets().HasSprite(key)) << key;
    EXPECT_THROW(Await(Assets().LoadSprite(key)), AssetError) << key;
  }
}

TEST_F(CatalogueTest, ADownloadIsKeptAndFetchedAgainWhenDamaged) {
  Offer("memos/a.txt", "remote", "remote");
  EXPECT_EQ(Fresh("a"), "remote");
  EXPECT_EQ(Fresh("a"), "remote");
  // One request for the list and one for the file: the second load came from the cache.
  EXPECT_EQ(Server.Requests().size(), 2u);
  platform::WriteFileAtomically(Cache / "memos/a.txt", "damaged");
  EXPECT_EQ(Fresh("a"), "remote");
}

TEST_F(CatalogueTest, AnAlteredDownloadIsNeverUsed) {
  Offer("memos/a.txt", "remote", "altered");
  EXPECT_EQ(Fresh("a"), "packaged");
  Offer("memos/b.txt", "remote", "altered");
  // Unlike a, b has no packaged file to fall back on.
  EXPECT_THROW(Fresh("b"), AssetError);
  EXPECT_TRUE(std::filesystem::is_empty(Cache.Path()));
}

TEST_F(CatalogueTest, ARemoteListCannotLeadOutOfTheCache) {
  Offer("memos/../../b.txt", "remote", "remote");
  EXPECT_FALSE(Assets().Has<Memo>("../../b"));
  EXPECT_EQ(Logged.Texts(LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace corvane::test
