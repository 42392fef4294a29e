// A dialog that asks one question, to be answered with yes or no.
#pragma once

#include "framework/ui/BasicDialog.h"

class QuestionDialog : public BasicDialog {
protected:
    struct Question {
        const char* titlePicture;
        const char* mascot;
        const char* textKey;
        const char* textFont;
        engine::Vec2 textShadow;
        const char* yesPlate;
        const char* noPlate;
    };

    void ask(const Question& question);

    virtual void onYesClick() = 0;
    virtual void onNoClick() = 0;
};
