// The recovery copy of the return open in the editor: "TEMP!.RCV" beside the work file, in
// the return file format with the return's name, kept while changes are unsaved.
#pragma once

// The longest time a change waits before it is written to the recovery copy.
constexpr long RecoverySpacingSeconds = 5;

// A return is open in the editor and the work file is held: from now on every change is
// written to the recovery copy. `adopted`: the return was taken from the recovery copy on
// disk, which holds it already. A copy found on disk otherwise was left by another run whose
// question was never answered: it is kept as it is, and this return gets none.
void recoveryBegin(bool adopted = false);
// The editor was left with nothing unsaved (nothing changed, or the user chose to quit
// without saving): the copy goes.
void recoveryEnd();
// The return was saved: the copy goes until the next change.
void recoverySaved();
// Runs in every key wait: writes the unwritten changes once the oldest of them is
// RecoverySpacingSeconds old. The milliseconds until it is due again, -1 when nothing waits.
long recoveryWaitTask();
// Runs when a hang-up or termination signal ends the program: writes what is unwritten.
void recoveryAtTermination();
// Writes the recovery copy now, the field being edited included: 1 written, 0 failed (the
// message "Unable to write recovery copy" shown once until a write succeeds again).
int writeRecoveryCopy();

// What the question at start-up tells of the copy.
struct RecoveryInfo {
    char name[9] = {};
    char description[26] = {};
    char date[9] = {};  // "MM-DD-YY" of the write
    char time[6] = {};  // "HH:MM"
};
// At start-up, with the work file held: 0 when there is no recovery copy; 1 when there is one,
// with the return it holds loaded into memory (unsaved, under its name and description) and
// `info` filled; -1 when it could not be loaded: the load's message is shown, and a copy whose
// bytes are not sound is kept as "TEMP!.BAD" (one the work file or a screen file failed stays).
int findRecoveryCopy(RecoveryInfo* info);
// The user chose to throw the copy away.
void deleteRecoveryCopy();
// The DOS path of the recovery copy, beside the work file.
const char* recoveryCopyPath();
// Nothing open, nothing written: the state of a fresh start.
void resetRecovery();
