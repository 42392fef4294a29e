// Asks players in consent regions whether ads may use their data, through the Java part's form, and keeps
// the schedule of the three later prompts that offer a reward for saying yes: one a day at most, and none on
// the day of the form. Elsewhere consent is assumed.
#pragma once

#include "framework/helper/Persisted.h"
#include "framework/platform/CJavaHelper.h"
#include "framework/platform/CallbackSlot.h"

class GDPRSdk {
public:
    using Completion = std::function<void(bool consented)>;

    // The ad level of a player who has consented.
    static constexpr int kConsentGiven = 2;

    static GDPRSdk* getInstance();
    bool init();

    // The remote switch of the whole flow.
    bool supportGDPR() const;
    bool isGDPRCountry() const;
    bool isShowedGDPR() const;
    int getAdLevels() const;
    bool hasConsent() const { return getAdLevels() == kConsentGiven; }
    bool canShowLocation() const;

    // The question was settled in this run.
    bool getIsCheckedGDPR() const { return isChecked_; }
    void setIsCheckedGDPR(bool checked) { isChecked_ = checked; }

    // Opens the form. `done` runs once, and with an `owner` only while that is in the scene.
    void startGDPR(Completion done, engine::Node* owner = nullptr);
    // Opens it again, from the settings.
    void updateGDPR(Completion done = {}, engine::Node* owner = nullptr);
    // Takes the form's result.
    void CallCompletedFunc(bool consented);
    void ClearCompletedFunc() { completion_.clear(); }

    // The number of the prompt that is due today, 1 to 3, or 0.
    int checkGDPRState();
    // Notes that today has had its turn, and which prompt comes next.
    void updateGDPRState(int digit);
    static bool isPrompt(int digit);
    // The rotate powers that a prompt offers.
    static int getGDPRReward(int digit);

    // The stamp: YYDDDN, with the day of the year from 0 and the next prompt's number. 0 before the form.
    int getGDPRState() const { return state_.get(); }
    void setGDPRState(int state) { state_.set(state); }
    void addGDPRState(int amount) { state_.add(amount); }
    void lessGDPRState() { state_.add(-1); }
    int readGDPRState(int fallback) { return state_.read(fallback); }

private:
    bool isChecked_ = false;
    Persisted<int> state_{"key_gdpr_state"};
    CallbackSlot<bool> completion_;
    CJavaHelper java_{"org/orbix/cpp/sdk/GdprSdk"};
};
