#pragma once

// How the two styles of request give their result.

#include "core/async.h"
#include "core/callback.h"
#include "core/shared.h"
#include "game/backend/model/gs_error.h"
#include "game/backend/model/gs_response.h"

namespace corvane::backend {

template <class Record>
using OnSuccess = Callback<void(Shared<Record>)>;
using OnError = Callback<void(GSError)>;

template <class Record>
using Answer = Async<GSResponseAsync<Record>>;

/// The answer to a request that is not worth sending.
template <class Record>
Answer<Record> InvalidData() {
  return Answer<Record>::Completed({nullptr, GSError{GSError::Codes::InvalidDataSubmitted}});
}

/// Hands an awaitable answer to callbacks, for an operation that shows no blocker.
template <class Record, class Base>
Async<> Deliver(Answer<Record> answer, OnSuccess<Base> onSuccess, OnError onError) {
  const GSResponseAsync<Record> result = co_await answer;
  if (result.Error) {
    onError(*result.Error);
  } else {
    onSuccess(result.Data);
  }
}

}  // namespace corvane::backend
