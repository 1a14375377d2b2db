/*
 * Binds the keys of the answers about sources, and brings a single source and a list of them into
 * the same member.
 */
#include "game/economy/model/source_responses.h"

#include "core/fields.h"

namespace corvane::economy {

void GetSourceDetailsResponse::Describe(Fields<GetSourceDetailsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("sourceList", &GetSourceDetailsResponse::SourceData);
  // Replaces the whole list with this one source, so readers need only handle a list.
  f.Setter("sourceDetails", [](GetSourceDetailsResponse& response, Shared<economy::SourceData> one) {
    response.SourceData = {std::move(one)};
  });
}

void OpenSourceResponse::Describe(Fields<OpenSourceResponse>& f) {
  f.Base<backend::GSResponse>();
  f("lootDropList", &OpenSourceResponse::Rewards);
}

}  // namespace corvane::economy
