// The return in use on each thread: a thread that puts none in use works on its own, which for
// the program's main thread is the return the editor and the commands open.
#include "model/TaxReturn.h"

#include <memory>

namespace {

TaxReturn& threadReturn() {
    thread_local std::unique_ptr<TaxReturn> own = std::make_unique<TaxReturn>();
    return *own;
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

ReturnInUse::ReturnInUse(TaxReturn& r) : outer_(&openReturn()) {
    ReturnOfThread = &r;
    bindValues(&r.values);
}

ReturnInUse::~ReturnInUse() {
    ReturnOfThread = outer_;
    bindValues(&outer_->values);
}
