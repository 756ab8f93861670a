// The checks applied to a form field when the cursor leaves it: line-reference rules, the
// filing status and the fields it opens, line warnings, Schedule R boxes and worksheet codes.
#pragma once

// The filing status code of the Form 1040 ('1'..'5'), a space while its field is unbound.
char filingStatus();

// 1 when the value of field `field` of form kind `kind` is acceptable; 0 after showing why not.
// Some rules also open or close other fields of the form or set related answers.
int validateField(int kind, int field);

// Form 2441: opens the answer and the text that follow its line "2a" when that line is 'Y',
// otherwise closes them (and blanks them when `blank` is 1).
void apply2441Answer(int field, int blank);
// The field of Form 2441 whose line reference is "2a", or -1 when the form has none.
int form2441AnswerField();
