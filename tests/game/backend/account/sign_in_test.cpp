/*
 * Walks through sign-in with saved logins, typed logins and the device, including what happens
 * when the backend refuses. Each test starts a sign-in or registration, scripts the reply, and
 * checks which request follows, which logins remain and which notice appears. The credential
 * store, authentication and account services are the real ones and share the fixture's secure
 * storage.
 */
#include "game/app/view_signals.h"
#include "game/backend/account/account_fixture.h"

namespace corvane::backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view NewDevice = R"({"metaList": {}, "playerFlags": {}})";
constexpr std::string_view Unrecognised = R"({"DETAILS": "UNRECOGNISED"})";

class SignInTest : public test::AccountFixture {
 protected:
  std::string PasswordOf(const std::string& name) { return logins.GetCredentials(name, auth); }
  // Looks at the newest request, after running frames so that a sign-in just triggered has
  // arrived.
  bool SentDeviceSignIn() { return Sent().Type == platform::RequestType::DeviceSignIn; }

  ICredentialsController& logins = Get<ICredentialsController>();
  IAuthenticationController& auth = Get<IAuthenticationController>();
  IAccountManagementController& account = Get<IAccountManagementController>();
};

TEST_F(SignInTest, SavedLoginsOutlastTheProcessAndKeepTheirOrder) {
  logins.Add("a@x.org", "one");
  logins.Add("b@x.org", "two");
  logins.Add("c@x.org", "three");
  // A blank password is not saved, so this login is missing from the list below.
  logins.Add("d@x.org", " ");
  logins.Remove("c@x.org");

  // A second controller over the same services sees just what the first one wrote to storage, as
  // after a restart.
  CredentialController reloaded(services);
  EXPECT_THAT(reloaded.SavedCredentials(), ElementsAre("a@x.org", "b@x.org"));
  // The login used last was removed, and the first remaining one takes its place.
  EXPECT_EQ(reloaded.LastUsed(), "a@x.org");
  EXPECT_EQ(reloaded.GetCredentials("b@x.org", auth), "two");
  reloaded.Clear();
  EXPECT_EQ(reloaded.LastUsed(), "");
}

TEST_F(SignInTest, MaintenanceKeepsTheLoginAndOffersARetryOrTheDevice) {
  logins.Add("a@x.org", "one");
  auth.AuthenticateUsingCredentials();
  Refuse("maintenance");

  EXPECT_EQ(PasswordOf("a@x.org"), "one");
  ASSERT_EQ(notices.All.size(), 1u);
  // The right button tries again without falling back to the device; the left one gives up on the
  // login for now and signs in with the device.
  notices.All[0].ButtonRightData->OnClick();
  EXPECT_FALSE(SentDeviceSignIn());
  notices.All[0].ButtonLeftData->OnClick();
  EXPECT_TRUE(SentDeviceSignIn());
}

TEST_F(SignInTest, UnrecognisedLoginsGoOneByOneUntilTheDeviceSignsIn) {
  logins.Add("a@x.org", "one");
  logins.Add("b@x.org", "two");
  auth.AuthenticateUsingCredentials();
  Answer("", Unrecognised);
  EXPECT_THAT(logins.SavedCredentials(), ElementsAre("a@x.org"));
  EXPECT_THAT(notices.All, IsEmpty());

  // No saved login is left, so now one notice appears and the device signs in instead.
  Answer("", Unrecognised);
  EXPECT_EQ(notices.All.size(), 1u);
  ASSERT_TRUE(SentDeviceSignIn());
  Answer(NewDevice);
  EXPECT_TRUE(auth.LoggedIn());
  EXPECT_FALSE(account.UsingDeviceAuth());
}

TEST_F(SignInTest, ATypoLeavesTheSavedLoginAloneAndNoPasswordIsLogged) {
  auth.AuthenticateDevice();
  Answer(NewDevice);
  logins.Add("a@x.org", "Tr0ub4dor");
  auth.Login("a@x.org", "Tr0ub4dorr", true);
  Answer("", Unrecognised);

  EXPECT_EQ(PasswordOf("a@x.org"), "Tr0ub4dor");
  EXPECT_EQ(notices.All.at(0).Error->Code, "UNRECOGNISED");
  for (const LogType type : {LogType::Log, LogType::Warning, LogType::Error}) {
    // The mistyped password contains the saved one, so a single search finds either of them.
    EXPECT_THAT(log.Texts(type), testing::Each(Not(HasSubstr("Tr0ub4dor"))));
  }
}

TEST_F(SignInTest, ARefusedRegistrationRestoresTheLoginsAndTheDocument) {
  LoadAccount();
  logins.Add("taken@x.org", "Original1");
  logins.Add("mine@x.org", "Original2");
  // The first address already has a saved login, whose password must come back; the second has
  // none and must leave nothing behind. Neither may remain the login used last.
  for (const std::string address : {"taken@x.org", "new@x.org"}) {
    account.RegisterPlayer(address, "Tr0ub4dor");
    Refuse("email-already-registered");
    EXPECT_FALSE(account.Account()->PlayerDocument.PlayerEmail);
    EXPECT_EQ(logins.LastUsed(), "mine@x.org");
  }
  EXPECT_EQ(PasswordOf("taken@x.org"), "Original1");
  EXPECT_EQ(PasswordOf("new@x.org"), "");
  EXPECT_FALSE(account.IsRegistered());
}

TEST_F(SignInTest, ABanShowsItsEndWithoutAZoneAndStopsTheSignIn) {
  auth.AuthenticateDevice();
  // `expDate` counts milliseconds: divided by 86400000 it gives exactly 20819 days since the Unix
  // epoch, hence the midnight in the message.
  Answer(R"({"IsLoginBanned": {"isActive": true, "expDate": 1798761600000}})");
  EXPECT_FALSE(auth.LoggedIn());
  EXPECT_THAT(notices.All.at(0).Message, testing::AllOf(HasSubstr("Fri, 01 Jan 2027 00:00:00"), Not(HasSubstr("GMT"))));
}

TEST_F(SignInTest, ACreationThatTimedOutIsFinishedByTheNextSignIn) {
  const test::Heard<app::ChangeViewSignal> screens(bus);
  account.CreateAccount({});
  // After a timeout it is unknown whether the account was created. The device signs in to find
  // out, and `accountCreated` in its answer settles it.
  Refuse("timeout");
  ASSERT_TRUE(SentDeviceSignIn());
  Answer(R"({"metaList": {}, "playerFlags": {"accountCreated": true}})");

  ASSERT_EQ(screens.All.size(), 1u);
  EXPECT_EQ(screens.All[0].State, app::States::AccountLoadData);
  // The marker of a running creation is cleared, and another notes that the account still needs a
  // name.
  EXPECT_EQ(services->SecureStorage->Read("isCreatingAccount"), "");
  EXPECT_EQ(services->SecureStorage->Read("AccountWithoutName"), "1");
}

}  // namespace
}  // namespace corvane::backend
