#include <gmock/gmock.h>

#include "engine/text/localization.h"
#include "game/backend/model/gs_error.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using backend::GSError;

class ErrorTermsTest : public testing::Test, public TestEngine {};

// The error notice shows the term of the code, or else the bare code: each code that the game itself makes, or that
// the backend sends by a name of its own, has a sentence for the player.
TEST_F(ErrorTermsTest, EveryCodeThatTheClientMakesOrNamesHasATerm) {
  for (const char* code :
       {GSError::Codes::InvalidClientVersion, GSError::Codes::NoScriptData, GSError::Codes::Maintenance,
        GSError::Codes::Unrecogized, GSError::Codes::Locked, GSError::Codes::Authentication, GSError::Codes::Details,
        GSError::Codes::ParseErrorFailed, GSError::Codes::Error, GSError::Codes::Timeout,
        GSError::Codes::FeatureDisabled, GSError::Codes::InvalidPlayerAccount, GSError::Codes::PlayerHasAccount,
        GSError::Codes::InvalidDataSubmitted, GSError::Codes::AuthResponseError, GSError::Codes::RequestNotAuthorized,
        "failed_deserialization", "something-broke"}) {
    EXPECT_TRUE(engine::Localization::Get().HasTerm(std::string("Errors/") + code)) << code;
  }
}

}  // namespace
}  // namespace corvane::test
