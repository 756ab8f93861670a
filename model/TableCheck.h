// The invariants of the instance table, checked on a table that came from outside (a loaded
// file) and by tests after every change: chains, child lists, depths and indexes.
#pragma once

// True when the table is one the program can walk safely: instance 0 the Form 1040 copy;
// every index inside the table; each kind's copies one chain numbered 1 to copyCount from
// firstCopy to lastCopy; every other copy on exactly one child list, that of its parent,
// with the back links and a depth one more than its parent's.
bool instanceTableSound();
// What is wrong with the table, in words; nullptr when it is sound.
const char* instanceTableFault();
