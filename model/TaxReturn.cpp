// The return in use on each thread: a thread that puts none in use works on its own, which for
// the program's main thread is the return the editor and the commands open.
#include "model/TaxReturn.h"

#include <atomic>
#include <memory>

namespace {

// The return of the thread that asks first, the program's main thread: built with the program,
// so starting costs nothing. Any other thread gets one of its own when it first asks.
constinit TaxReturn FirstReturn;
std::atomic<bool> FirstTaken{false};

TaxReturn& threadReturn() {
    thread_local std::unique_ptr<TaxReturn> own;
    thread_local TaxReturn* mine = nullptr;
    if (!mine) {
        if (!FirstTaken.exchange(true)) {
            mine = &FirstReturn;
        } else {
            own = std::make_unique<TaxReturn>();
            mine = own.get();
        }
    }
    return *mine;
}

ReturnValues& valuesInUse() { return openReturn().values; }

// The field values the screens reach are those of the return in use.
[[maybe_unused]] const bool ValuesFollowTheReturn = (setDefaultValues(valuesInUse), true);

}  // namespace

thread_local constinit TaxReturn* ReturnOfThread = nullptr;

TaxReturn& useThreadsOwnReturn() {
    TaxReturn& r = threadReturn();
    ReturnOfThread = &r;
    bindValues(&r.values);
    return r;
}

// A thread that had none in use before gets none back: its own is made only when asked for.
ReturnInUse::ReturnInUse(TaxReturn& r) : outer_(ReturnOfThread) {
    ReturnOfThread = &r;
    bindValues(&r.values);
}

ReturnInUse::~ReturnInUse() {
    ReturnOfThread = outer_;
    bindValues(outer_ ? &outer_->values : nullptr);
}
