/*
 * Fills the record by reading three parallel tables at the same index n.
 */
#include "riddles/QuizObject.h"

#include "data/ConstantsDeal.h"

QuizObject::QuizObject(int n)
    : quizNumber(n),
      quizStatement(ConstantsDeal::quizStatementList.at(n)),
      normalHint(ConstantsDeal::normalHintList.at(n)),
      ultimateHint(ConstantsDeal::ultimateHintList.at(n)) {}
