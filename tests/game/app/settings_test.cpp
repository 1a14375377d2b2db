/*
 * Checks that changed settings are cached and sent to the backend, and that support tickets reach
 * a help desk or, where none is configured, the backend. Both fixtures build on an account fixture
 * whose backend records requests, so a test reads what was sent and then answers or refuses it.
 * The help desk is a local HTTP server that returns prepared answers. Results are judged by the
 * requests, the return values and the notices shown to the player.
 */
#include "game/app/help_desk/help_desk_controller.h"
#include "game/app/help_desk/support_controller.h"
#include "game/app/settings/settings_controller.h"
#include "game/backend/account/account_fixture.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/ui/blocker_signal.h"
#include "support/loopback_http_server.h"

namespace corvane::app {
namespace {

using testing::HasSubstr;

// Reports itself as ready and has no collection to offer, so nothing has to be synchronized in
// these tests.
struct NoCollections final : Object, data::ISyncedCollectionService {
  bool IsInitialized() const override { return true; }
  const data::SyncedCollection* GetCollection(std::string_view) const override { return nullptr; }
  std::vector<data::MetaCollectionVersion> GetVersions() const override { return {}; }
  const std::vector<std::string>& CachedCollections() const override { return Names; }
  void Save(std::string_view) override {}
  void Load(std::string_view) override {}
  bool Update(const data::SyncStatus&) override { return false; }
  void Delete(std::string_view) override {}
  void ResetCache() override {}

  // Stays empty. It is a member because CachedCollections returns a reference, which must outlast
  // the call.
  std::vector<std::string> Names;
};

class SettingsTest : public test::AccountFixture {
 protected:
  SettingsTest() { container->Bind<NoCollections>().As<data::ISyncedCollectionService>(); }

  // Each call makes a new controller, which knows only what was cached or loaded, so a second one
  // can prove that a value was stored.
  Ref<SettingsController> Make() { return container->Adopt(container->Instantiate<SettingsController>()); }
};

TEST_F(SettingsTest, ChangingASettingBackIsCachedAndSentToo) {
  const auto settings = Make();
  LoadAccount(R"(, "accountSettings": {"language": "english", "volumeMusic": 25, "version": 3})");
  EXPECT_EQ(settings->MusicVolume(), 0.25f);

  // The second value is the one the account came with. It must be sent all the same, because the
  // backend has 75 by then. The controller uses shares of one and the message uses percent, so
  // 0.75 is sent as 75.
  for (const float volume : {0.75f, 0.25f}) {
    settings->ChangeMusicVolume(volume);
    settings->SaveSettings();
    EXPECT_THAT(platform::WriteFrame(Sent()), HasSubstr(fmt::format(R"("volumeMusic":{})", volume * 100)));
    Answer("{}");
    EXPECT_EQ(Make()->MusicVolume(), volume);
  }
  const std::size_t sent = backend->Requests.size();
  // Nothing has changed since the last save was accepted, so no request may follow.
  settings->SaveSettings();
  Frames();
  EXPECT_EQ(backend->Requests.size(), sent);
}

TEST_F(SettingsTest, AFailedSaveIsSilentAndIsRepeated) {
  // Has to be in place before the controller is made. The damaged text must not keep it from
  // starting.
  services->Preferences.SetString("cachedSettings", "{damaged");
  const auto settings = Make();
  LoadAccount();
  EXPECT_TRUE(loop.Await(settings->InitializeAsync()));
  Refuse("maintenance");
  EXPECT_TRUE(notices.All.empty());

  const std::size_t sent = backend->Requests.size();
  // No setting was changed in between. It is sent again only because the first save was refused.
  settings->SaveSettings();
  EXPECT_THAT(platform::WriteFrame(Sent()), HasSubstr(R"("volumeSFX":50)"));
  EXPECT_EQ(backend->Requests.size(), sent + 1);
}

// Nothing waits on a save, and the first goes out as the first screen shows: it must not block the player's taps.
TEST_F(SettingsTest, ASaveDoesNotBlockInput) {
  const auto settings = Make();
  LoadAccount();
  // Listens only from here, so that signals from loading the account are not counted.
  test::Heard<ui::BlockerSignal> blockers{bus};
  settings->ChangeMusicVolume(0.75f);
  settings->SaveSettings();
  EXPECT_THAT(platform::WriteFrame(Sent()), HasSubstr("SET_SETTINGS"));
  Answer("{}");
  // Without a signal the loop below would check nothing and pass.
  ASSERT_FALSE(blockers.All.empty());
  for (const ui::BlockerSignal& blocker : blockers.All) {
    EXPECT_TRUE(blocker.Status != ui::BlockerStatus::Loading || blocker.IgnoreBlocker);
  }
}

class HelpDeskTest : public test::AccountFixture {
 protected:
  HelpDeskTest() {
    container->Bind<HelpDeskController>().As<IHelpDeskController>();
    container->Bind<SupportController>().As<ISupportController>();
    // Points the controllers at the local server. The member is already constructed when this body
    // runs.
    services->Settings.HelpDesk = {service.Url(), "agent@example.org", "token"};
    LoadAccount();
  }

  // Runs the loop until the ticket is settled, so the server's answers have to be prepared
  // beforehand.
  bool Submit(SupportTicket ticket) { return loop.Await(Get<ISupportController>().SubmitTicket(std::move(ticket))); }

  test::LoopbackHttpServer service;
};

TEST_F(HelpDeskTest, ABugReportLinksItsUpload) {
  // A bug report uploads first. The token u7 from this answer has to appear in the uploads of the
  // ticket, which is the second request.
  service.Answer("/api/v2/uploads.json", {.Status = 201, .Body = R"({"upload": {"token": "u7"}})"});
  service.Answer("/api/v2/tickets.json", {.Status = 201});
  EXPECT_TRUE(Submit({"Stuck", "No way out", TicketType::Bug}));
  ASSERT_EQ(service.Requests().size(), 2u);
  EXPECT_EQ(service.Requests()[1].Body,
            R"({"ticket":{"requester":{"name":"Ada#12","email":null},"subject":"Stuck","comment":{"body":"No way out",)"
            R"("uploads":["u7"]},"requester_id":0,"type":null,"tags":["v.1.4.2.310","bug"]}})");
}

TEST_F(HelpDeskTest, EachFailureGetsItsOneNotice) {
  // No answer is prepared for uploads, so the bug report's upload fails and its ticket goes out
  // with null in its place. The ticket is then refused.
  service.Answer("/api/v2/tickets.json", {.Status = 422});
  EXPECT_FALSE(Submit({"", "No way out"}));
  EXPECT_FALSE(Submit({"Stuck", "No way out", TicketType::Bug}));
  EXPECT_THAT(service.Requests().at(1).Body, HasSubstr(R"("uploads":null)"));
  services->Settings.HelpDesk.Token.clear();
  EXPECT_FALSE(Submit({"Stuck", "No way out"}));

  // Both requests belong to the bug report. The empty subject and the missing token are caught
  // before anything is sent.
  EXPECT_EQ(service.Requests().size(), 2u);
  ASSERT_EQ(notices.All.size(), 3u);
  EXPECT_EQ(notices.All[0].Message, "Errors/helpDeskSubjectEmpty");
  EXPECT_EQ(notices.All[1].Message, "Errors/helpDeskSubmitFailed");
  EXPECT_EQ(notices.All[2].Message, "Errors/helpDeskCreateFailed");
}

// A deployment without a help desk leaves the ticket with the backend, and says that it was sent only once it was
// taken.
TEST_F(HelpDeskTest, WithoutAHelpDeskTheBackendTakesTheTicket) {
  services->Settings.HelpDesk = {};
  for (const bool taken : {true, false}) {
    // Not awaited, since the backend answers only when the test does so further down.
    const Async<bool> sent = Get<ISupportController>().SubmitTicket({"Stuck", "No way out", TicketType::Feature});
    const platform::BackendRequest& request = Sent();
    EXPECT_EQ(request.EventKey(), "SUBMIT_SUPPORT_TICKET");
    EXPECT_THAT(
        platform::WriteFrame(request),
        HasSubstr(
            R"("subject":"Stuck","comment":"No way out","type":"feature","version":"1.4.2.310","name":"Ada#12")"));
    if (taken) {
      Answer(R"({"ticketID": "t1"})");
    } else {
      Refuse("client-invalid-data-submitted");
    }
    // Asserted first, as a result may be read only once there is one.
    ASSERT_TRUE(sent.Ready());
    EXPECT_EQ(sent.Result(), taken);
    EXPECT_EQ(notices.All.back().Message, taken ? "Notices/helpDeskCreateSuccess" : "Errors/helpDeskCreateFailed");
  }
  // With the help desk settings emptied, no ticket may go to the server, not even after the
  // backend refused one.
  EXPECT_TRUE(service.Requests().empty());
}

}  // namespace
}  // namespace corvane::app
