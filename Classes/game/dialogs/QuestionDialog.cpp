/*
 * Builds the whole of a yes-or-no dialog from one `Question`: box, mascot, titled panel, text and
 * two buttons. A subclass calls `ask` from its `initView`, and a press comes back to it through
 * `onYesClick` or `onNoClick`, which must close the dialog themselves.
 */
#include "game/dialogs/QuestionDialog.h"

#include "engine/text/SystemLabel.h"
#include "framework/helper/LocalString.h"
#include "framework/ui/DialogParts.h"

using namespace engine;

void QuestionDialog::ask(const Question& question) {
    Sprite* frame = createRootBox();
    addMascot(frame, question.mascot);
    Node* panel = createFramedPanel(frame, 27, question.titlePicture, 265);
    Sprite* textBox = panel->add(createTextBox(230), {0, 60});
    textBox
        ->add(createDialogText(getLocalString(question.textKey), 38, {480, 150}, question.textShadow),
              textBox->size().middle())
        ->setFont(question.textFont);
    panel->add(createPlateButton(question.noPlate, picture::noIcon, [this](Node*) { onNoClick(); }),
               {138, -165});
    panel->add(createPlateButton(question.yesPlate, picture::yesIcon, [this](Node*) { onYesClick(); }),
               {-138, -165});
}
