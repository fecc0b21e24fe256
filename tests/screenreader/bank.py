"""The small bank the screen-reader test plays: five science questions with
known answers, and the other files of a bank empty."""
import json
import os

QUESTIONS = [
    ("Which planet is closest to the Sun?", ["Venus", "Mercury", "Mars", "Earth"], 1,
     "Mercury orbits the Sun at about 58 million kilometres."),
    ("What gas do plants take in for photosynthesis?", ["Oxygen", "Nitrogen", "Carbon dioxide", "Helium"], 2,
     "Plants turn carbon dioxide and water into sugar and oxygen."),
    ("How many legs does an insect have?", ["Four", "Six", "Eight", "Ten"], 1,
     "Every adult insect has three pairs of legs."),
    ("What is the chemical symbol of gold?", ["Ag", "Gd", "Au", "Go"], 2,
     "Au comes from aurum, the Latin word for gold."),
    ("Which organ pumps blood through the body?", ["Liver", "Lungs", "Kidney", "Heart"], 3,
     "The heart beats about 100,000 times a day."),
]

CATEGORY_FILES = ["science", "sports", "entertainment", "geography", "history", "literature", "music", "general"]


def write(folder):
    os.makedirs(folder, exist_ok=True)
    science = [{"id": 9001 + i, "category": "science", "questionText": q, "options": options,
                "correctAnswerIndex": right, "explanation": why}
               for i, (q, options, right, why) in enumerate(QUESTIONS)]
    with open(os.path.join(folder, "questions.json"), "w") as f:
        json.dump([], f)
    for name in CATEGORY_FILES:
        with open(os.path.join(folder, name + ".json"), "w") as f:
            json.dump(science if name == "science" else [], f, indent=1)


def _find(question_text):
    for entry in QUESTIONS:
        if entry[0] == question_text:
            return entry
    raise KeyError(question_text)


def answer_for(question_text):
    """The position (from 0) of the right option of the question with this text."""
    return _find(question_text)[2]


def options_of(question_text):
    return _find(question_text)[1]


def option_text(question_text, index):
    return _find(question_text)[1][index]


def explanation_for(question_text):
    return _find(question_text)[3]
