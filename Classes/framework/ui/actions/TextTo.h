// Counts a label of the class `Text` from the number that it shows to another. A prefix is not part of the
// number, and stays in front of it.
#pragma once

#include "framework/helper/TextUtils.h"
#include "framework/ui/actions/TextFromTo.h"

template <class Text>
class TextTo : public TextFromTo<Text> {
public:
    TextTo(float duration, int to, std::string prefix)
        : TextFromTo<Text>(duration, 0, to), prefix_(std::move(prefix)) {}

    static TextTo* create(float duration, int to, std::string prefix = {}) {
        return engine::create<TextTo>(duration, to, std::move(prefix));
    }

    void start(engine::Node* target) override {
        engine::Action::start(target);
        if (const auto* label = dynamic_cast<Text*>(target)) {
            const std::string& shown = label->text();
            this->from_ = toInt(shown.starts_with(prefix_) ? shown.substr(prefix_.size()) : shown);
        }
    }

protected:
    std::string spell(int value) const override { return prefix_ + std::to_string(value); }

private:
    std::string prefix_;
};
