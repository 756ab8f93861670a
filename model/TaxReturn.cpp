// The first return of the program, built with it, and the return in use on each thread.
#include "model/TaxReturn.h"

Q85_FIRST_RETURN_INIT TaxReturn FirstReturn{FirstValues};
thread_local constinit TaxReturn* ReturnOfThread = &FirstReturn;

ReturnInUse::ReturnInUse(TaxReturn& r) : outer_(ReturnOfThread) {
    ReturnOfThread = &r;
    bindValues(r.values);
}

ReturnInUse::~ReturnInUse() {
    ReturnOfThread = outer_;
    bindValues(outer_->values);
}
