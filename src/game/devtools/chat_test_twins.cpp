/*
 * Stands in for the chat's request module with answers built from constant JSON, so no request
 * leaves the program. The callback form of the history parses the canned text and hands it over at
 * once. A sent line is written into a canned push and given straight to the listener for team chat
 * messages, so it takes the path of a received message. The two methods that return an answer
 * complete at once with a default response and carry none of the canned data.
 */
#include "game/devtools/chat_test_twins.h"

#include "core/codec.h"
#include "core/json.h"

namespace corvane::devtools {

// Fifty lines of a global chat, newest first, two of them the administrators'. The names and texts mean nothing.
const char* const DummyRequests::DUMMY_HISTORY =
    R"~({"messageList":[{"type":"admin","who":"Command","fontColor":"FFB02E","when":1766880000000,"message":)~"
    R"~("Maintenance tonight at 02:00 UTC.","fromId":null},{"fromId":"p1","id":"m49","message":"Line three i)~"
    R"~(s tough on Elite.","when":1766879940000,"who":"Okonkwo"},{"fromId":"p2","id":"m48","message":"Heron )~"
    R"~(pilots are underrated.","when":1766879880000,"who":"Sune"},{"fromId":"p3","id":"m47","message":"Who )~"
    R"~(has spare carbon?","when":1766879820000,"who":"Marisol"},{"fromId":"p4","id":"m46","message":"Good l)~"
    R"~(uck on the salary clip!","when":1766879760000,"who":"Teodor"},{"fromId":"p5","id":"m45","message":"T)~"
    R"~(ry the reverse-knee frame.","when":1766879700000,"who":"Ilse"},{"fromId":"p6","id":"m44","message":")~"
    R"~(New shop offer is live.","when":1766879640000,"who":"Quan"},{"fromId":"p7","id":"m43","message":"Los)~"
    R"~(t twice to that mortar squad.","when":1766879580000,"who":"Bram"},{"fromId":"p8","id":"m42","message)~"
    R"~(":"Team recruiting, level 20+.","when":1766879520000,"who":"Nadia"},{"fromId":"p9","id":"m41","messa)~"
    R"~(ge":"GG everyone.","when":1766879460000,"who":"Corin"},{"fromId":"p0","id":"m40","message":"Anyone u)~"
    R"~(p for the arena?","when":1766879400000,"who":"Ravel"},{"fromId":"p1","id":"m39","message":"Line thre)~"
    R"~(e is tough on Elite.","when":1766879340000,"who":"Okonkwo"},{"fromId":"p2","id":"m38","message":"Her)~"
    R"~(on pilots are underrated.","when":1766879280000,"who":"Sune"},{"fromId":"p3","id":"m37","message":"W)~"
    R"~(ho has spare carbon?","when":1766879220000,"who":"Marisol"},{"fromId":"p4","id":"m36","message":"Goo)~"
    R"~(d luck on the salary clip!","when":1766879160000,"who":"Teodor"},{"fromId":"p5","id":"m35","message")~"
    R"~(:"Try the reverse-knee frame.","when":1766879100000,"who":"Ilse"},{"fromId":"p6","id":"m34","message)~"
    R"~(":"New shop offer is live.","when":1766879040000,"who":"Quan"},{"fromId":"p7","id":"m33","message":")~"
    R"~(Lost twice to that mortar squad.","when":1766878980000,"who":"Bram"},{"fromId":"p8","id":"m32","mess)~"
    R"~(age":"Team recruiting, level 20+.","when":1766878920000,"who":"Nadia"},{"fromId":"p9","id":"m31","me)~"
    R"~(ssage":"GG everyone.","when":1766878860000,"who":"Corin"},{"fromId":"p0","id":"m30","message":"Anyon)~"
    R"~(e up for the arena?","when":1766878800000,"who":"Ravel"},{"fromId":"p1","id":"m29","message":"Line t)~"
    R"~(hree is tough on Elite.","when":1766878740000,"who":"Okonkwo"},{"fromId":"p2","id":"m28","message":")~"
    R"~(Heron pilots are underrated.","when":1766878680000,"who":"Sune"},{"fromId":"p3","id":"m27","message")~"
    R"~(:"Who has spare carbon?","when":1766878620000,"who":"Marisol"},{"fromId":"p4","id":"m26","message":")~"
    R"~(Good luck on the salary clip!","when":1766878560000,"who":"Teodor"},{"type":"admin","who":"Command",)~"
    R"~("fontColor":"FFB02E","when":1766878500000,"message":"Be kind in the chat.","fromId":null,"_id":{"oid)~"
    R"~(":"a25"},"instanceID":"i1","teamID":""},{"fromId":"p6","id":"m24","message":"New shop offer is live.)~"
    R"~(","when":1766878440000,"who":"Quan"},{"fromId":"p7","id":"m23","message":"Lost twice to that mortar )~"
    R"~(squad.","when":1766878380000,"who":"Bram"},{"fromId":"p8","id":"m22","message":"Team recruiting, lev)~"
    R"~(el 20+.","when":1766878320000,"who":"Nadia"},{"fromId":"p9","id":"m21","message":"GG everyone.","whe)~"
    R"~(n":1766878260000,"who":"Corin"},{"fromId":"p0","id":"m20","message":"Anyone up for the arena?","when)~"
    R"~(":1766878200000,"who":"Ravel"},{"fromId":"p1","id":"m19","message":"Line three is tough on Elite.",")~"
    R"~(when":1766878140000,"who":"Okonkwo"},{"fromId":"p2","id":"m18","message":"Heron pilots are underrate)~"
    R"~(d.","when":1766878080000,"who":"Sune"},{"fromId":"p3","id":"m17","message":"Who has spare carbon?",")~"
    R"~(when":1766878020000,"who":"Marisol"},{"fromId":"p4","id":"m16","message":"Good luck on the salary cl)~"
    R"~(ip!","when":1766877960000,"who":"Teodor"},{"fromId":"p5","id":"m15","message":"Try the reverse-knee )~"
    R"~(frame.","when":1766877900000,"who":"Ilse"},{"fromId":"p6","id":"m14","message":"New shop offer is li)~"
    R"~(ve.","when":1766877840000,"who":"Quan"},{"fromId":"p7","id":"m13","message":"Lost twice to that mort)~"
    R"~(ar squad.","when":1766877780000,"who":"Bram"},{"fromId":"p8","id":"m12","message":"Team recruiting, )~"
    R"~(level 20+.","when":1766877720000,"who":"Nadia"},{"fromId":"p9","id":"m11","message":"GG everyone.",")~"
    R"~(when":1766877660000,"who":"Corin"},{"fromId":"p0","id":"m10","message":"Anyone up for the arena?","w)~"
    R"~(hen":1766877600000,"who":"Ravel"},{"fromId":"p1","id":"m9","message":"Line three is tough on Elite.")~"
    R"~(,"when":1766877540000,"who":"Okonkwo"},{"fromId":"p2","id":"m8","message":"Heron pilots are underrat)~"
    R"~(ed.","when":1766877480000,"who":"Sune"},{"fromId":"p3","id":"m7","message":"Who has spare carbon?",")~"
    R"~(when":1766877420000,"who":"Marisol"},{"fromId":"p4","id":"m6","message":"Good luck on the salary cli)~"
    R"~(p!","when":1766877360000,"who":"Teodor"},{"fromId":"p5","id":"m5","message":"Try the reverse-knee fr)~"
    R"~(ame.","when":1766877300000,"who":"Ilse"},{"fromId":"p6","id":"m4","message":"New shop offer is live.)~"
    R"~(","when":1766877240000,"who":"Quan"},{"fromId":"p7","id":"m3","message":"Lost twice to that mortar s)~"
    R"~(quad.","when":1766877180000,"who":"Bram"},{"fromId":"p8","id":"m2","message":"Team recruiting, level)~"
    R"~( 20+.","when":1766877120000,"who":"Nadia"},{"fromId":"p9","id":"m1","message":"GG everyone.","when":)~"
    R"~(1766877060000,"who":"Corin"}]})~";

// An administrator's line inside an envelope: `extCode` names the kind and `data` holds the
// message. Its time is ISO text under `date`, whereas the history's entries hold a number under
// `when`. The adjacent literals are joined without a separator, so the comma at the end of the
// first piece is needed to keep the JSON valid.
const char* const DummyRequests::DUMMY_ADMIN_MESSAGE =
    R"~({"extCode":"adminMessage","data":{"type":"admin","message":"The arena resets in one hour.",)~"
    R"~("date":"2026-12-28T12:00:00Z","userName":"Command","fontColor":"FFB02E","pin":true,"cmd":"newMessage"}})~";

// A player's line without an envelope, its fields at the top level. The id "m51" is not used by an
// entry of the canned history, where the highest is "m49", so a pushed line does not share an id
// with a loaded one. The sender "p0" does occur there, under the same name, "Ravel".
const char* const DummyRequests::DUMMY_INSTANCE_CHAT_MESSAGE =
    R"~({"@class":".TeamChatMessage","chatMessageId":"m51","fromId":"p0","message":"Hello","teamId":"instance",)~"
    R"~("teamType":"instance","who":"Ravel"})~";

// Parses the template afresh at each call, so changes made for one line do not leak into the next.
// Only the name and the text vary: each result keeps the ids of the template, whatever `who` is.
// The message id "m51" and the sender id "p0" are also present under `messageID` and `playerID`,
// beside their first keys. The template must remain a JSON object, since it is read as one.
platform::BackendMessage DummyRequests::CreateInstanceChatMessage(const std::string& message, const std::string& who) {
  JsonObject data = ParseJson(DUMMY_INSTANCE_CHAT_MESSAGE).as_object();
  // Both keys exist in the template already, so these two lines replace "Ravel" and "Hello" and
  // add nothing. The values are set as JSON strings, so quotes in a player's text need no escaping
  // here.
  data["who"] = who;
  data["message"] = message;
  data["messageID"] = data["chatMessageId"];
  data["playerID"] = data["fromId"];
  // The class marks the message as team chat, the kind whose listener `SendChatMessage` calls. The
  // data is moved, so it must not be used after this.
  return {.Class = std::string(platform::MessageClass::TeamChat), .Data = std::move(data)};
}

// Builds a new response from the text at each call, so a caller that changes its copy does not
// affect later ones. The conversion depends on the canned keys matching the fields of the response
// type.
Shared<social::GetInstanceChatHistoryResponse> DummyRequests::GetDummyChatHistory() {
  return Share(FromJson<social::GetInstanceChatHistoryResponse>(ParseJson(DUMMY_HISTORY)));
}

// Calls back before it returns, so whatever the callback touches must be ready when the history is
// asked for. An empty callback is allowed and skips the parsing too. The error callback is left
// unnamed because this path does not report errors.
void BackendChatTestingModule::GetChatHistory(backend::OnSuccess<social::GetInstanceChatHistoryResponse> onSuccess,
                                              backend::OnError) {
  if (onSuccess) onSuccess(DummyRequests::GetDummyChatHistory());
}

// The answer is complete when it is returned, so awaiting it involves no request. It holds a
// default response rather than the canned history; a scene that needs the fifty lines has to use
// the callback form above.
backend::Answer<social::GetInstanceChatHistoryResponse> BackendChatTestingModule::GetChatHistory() {
  return backend::Answer<social::GetInstanceChatHistoryResponse>::Completed({});
}

// Delivers the line to the listener within this call, so the receiving side runs before the sender
// gets control back. Sending "Hi" gives a message with `who` "TEST", `message` "Hi" and
// `chatMessageId` "m51". The name is fixed so that an echoed line can be told from the canned
// ones.
void BackendChatTestingModule::SendChatMessage(const std::string& message, backend::OnError) {
  backend::TeamChatMessage::Listener()(DummyRequests::CreateInstanceChatMessage(message, "TEST"));
}

// Ignores both the text and the team and pushes nothing to the listener. Only `SendChatMessage`
// makes a sent line come back.
backend::Answer<social::SendTeamChatMessageResponse> BackendChatTestingModule::SendTeamChatMessage(const std::string&,
                                                                                                   const std::string&) {
  return backend::Answer<social::SendTeamChatMessageResponse>::Completed({});
}

}  // namespace corvane::devtools
