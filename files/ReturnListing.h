// The listing of the saved returns in the returns location: up to 50 entries, each the
// return's name and the date, time and description of its header record.
#pragma once

constexpr int MaxListedReturns = 50;

struct ReturnEntry {
    char name[9];
    char date[9];
    char time[6];
    char description[26];
    char fileName[13];  // as it is spelt on the disk, e.g. "smith.r85"
    bool caseTwin;      // another return's file name differs from this one only in case
};

extern ReturnEntry ReturnListing[MaxListedReturns];

// Fills the listing from the disk; shows message 13 when nothing is listed and message 26
// when 50 are. Returns the number of entries.
int listReturns();
// ReturnName and ReturnDescription := the entry's name and description, blank-filled; the
// entry's file is the one the name stands for (ReturnFileName).
void selectListedReturn(const ReturnEntry& entry);
// Every entry empty.
void resetReturnListing();
