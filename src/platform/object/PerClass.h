#pragma once
// What `work` answers about an object that depends only on its class (which bases it has, say),
// worked out once a class and then read from a list: for a question asked of many objects every
// frame, where a cast's search through the class tree costs more than the rest of the question.
// Each call site (its own `work` lambda) keeps its own list; a few dozen classes at most, read
// from the front.
#include <typeinfo>
#include <utility>
#include <vector>

namespace dm {

template <class Answer, class From, class Work>
Answer PerClass(const From& object, Work work) {
    static std::vector<std::pair<const std::type_info*, Answer>> known;
    const std::type_info* type = &typeid(object);
    for (const auto& [t, answer] : known)
        if (t == type) return answer;
    const Answer answer = work(object);
    known.emplace_back(type, answer);
    return answer;
}

}  // namespace dm
