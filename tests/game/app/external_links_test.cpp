/*
 * Checks which address a named link leads to and whether the platform's browser is asked to open
 * it. A test sets Platform.Settings.Links, calls ExternalLinks::Open and compares its result with
 * the addresses listed by Browser.Opened(). An entry in those settings takes precedence over the
 * page that is shipped for a link.
 */
#include "game/app/external_links.h"

#include <gmock/gmock.h>

#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace app;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class ExternalLinksTest : public testing::Test, public TestEngine {
 protected:
  platform::TemporaryFolder Folder;
  // Works in the temporary folder, so Folder has to be declared before it.
  platform::PlatformServices Platform{Clock, platform::PlatformOptions{Folder.Path()}};
};

TEST_F(ExternalLinksTest, TheShippedPagesServeUntilADeploymentNamesItsOwnAddresses) {
  EXPECT_TRUE(ExternalLinks::Open(Platform, ExternalLinks::TermsOfService));
  EXPECT_TRUE(ExternalLinks::Open(Platform, ExternalLinks::Oskvel));
  // Channels that nobody has named lead nowhere, so their buttons are hidden.
  EXPECT_EQ(ExternalLinks::AddressOf(Platform, ExternalLinks::Discord), "");
  EXPECT_FALSE(ExternalLinks::Open(Platform, ExternalLinks::Discord));
  ASSERT_EQ(Platform.Browser.Opened().size(), 2U);
  EXPECT_THAT(Platform.Browser.Opened()[0], EndsWith("/assets/pages/terms.html"));
  EXPECT_THAT(Platform.Browser.Opened()[1], EndsWith("/assets/pages/credits.html"));

  // An entry can also switch a link off: with "-" the terms, which opened above, are refused.
  Platform.Settings.Links = {{"Discord", "https://chat.example.org/corvane"}, {"ToS", "-"}};
  EXPECT_TRUE(ExternalLinks::Open(Platform, ExternalLinks::Discord));
  EXPECT_EQ(Platform.Browser.Opened().back(), "https://chat.example.org/corvane");
  EXPECT_FALSE(ExternalLinks::Open(Platform, ExternalLinks::TermsOfService));
}

TEST_F(ExternalLinksTest, AnAddressReachesNoFileBesidesTheShippedPages) {
  const LogCapture log;
  // The addresses climb out of the folder, name a folder, use a file scheme, name a page that does
  // not exist, differ in case, or have nothing before the extension.
  for (const char* address :
       {"../../../etc/passwd.html", "pages/terms.html", "file:///etc/passwd", "missing.html", "Terms.html", ".html"}) {
    Platform.Settings.Links = {{"ToS", address}};
    EXPECT_FALSE(ExternalLinks::Open(Platform, ExternalLinks::TermsOfService)) << address;
  }
  EXPECT_THAT(Platform.Browser.Opened(), IsEmpty());
}

}  // namespace
}  // namespace corvane::test
