#pragma once

// What the question card tells its owner: the player tapped an option.
class QuestionViewDelegate
{
public:
    virtual ~QuestionViewDelegate() = default;
    virtual void didSelectOption(int index) = 0;
};
