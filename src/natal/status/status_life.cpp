#include "natal/status/status_life.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/numbers.h"
#include "core/session.h"
#include "report/report_channels.h"

namespace {

bool well_placed(const Session& s, int k) { return s.planet_state[k] == "DOB"; }
bool afflicted(const Session& s, int k) { return s.planet_state[k] == "POR"; }

// Strictly greater than every one of the others.
bool above_all(double x, std::initializer_list<double> others) {
    return std::all_of(others.begin(), others.end(), [x](double o) { return x > o; });
}

struct CharacterRule {
    std::function<bool(const Session&)> holds;
    void (*writer)(Session&);
    const char* sentence;
};

const CharacterRule kCharacterRules[] = {
    {[](const Session& s) {
         const NatalStatusState& n = s.natal;
         return n.supporting_total > n.afflicting_total &&
                above_all(n.conjunction_total, {n.opposition_total, n.trine_total, n.square_total, n.sextile_total,
                                                n.semisextile_total});
     },
     report_append_doc_1, "Сильная, деятельная, знающая себя личность."},
    {[](const Session& s) {
         const NatalStatusState& n = s.natal;
         return well_placed(s, 5) && s.aphetic_status[6] > s.aphetic_status[7] &&
                n.opposition_total + n.square_total < n.trine_total + n.sextile_total &&
                above_all(n.sextile_total, {n.opposition_total, n.trine_total, n.square_total, n.conjunction_total,
                                            n.semisextile_total});
     },
     report_append_doc_3, "Вы дружелюбный, общительный, хорошие интеллектуальные способности."},
    {[](const Session& s) {
         const NatalState& n = s.natal;
         return s.karmic_status[1] < -4 && n.element_earth_weight > n.element_fire_weight && s.aphetic_status[6] > 80 &&
                n.opposition_total + n.square_total > n.trine_total + n.sextile_total &&
                above_all(n.square_total, {n.opposition_total, n.trine_total, n.sextile_total, n.conjunction_total,
                                           n.semisextile_total});
     },
     report_append_doc_10,
     "Вы честолюбивы и стремитесь сделать карьеру, но в профессиональных, политических и семейных делах у вас будут повторяться кризисы, и на пути к цели придется преодолеть целый ряд препятствий."},
    {[](const Session& s) {
         const NatalStatusState& n = s.natal;
         return well_placed(s, 4) && s.aphetic_status[9] > 65 &&
                n.opposition_total + n.square_total < n.trine_total + n.sextile_total &&
                above_all(n.trine_total, {n.opposition_total, n.square_total, n.semisextile_total});
     },
     report_append_doc_5,
     "Вы гармонично выражаете себя в творчестве и искусстве, в делах образования, религии и философии; вам легко даются созидательные усилия ради собственных желаний и идей, особенно в культурной среде."},
};

}  // namespace

void life_scores_by_state(Session& s) {
    // Each row by itself, in this order: the condition on the state words, then
    // what it adds.
    struct LifeRule {
        bool (*holds)(const Session&);
        void (*add)(NatalStatusState&);
    };
    static const LifeRule rules[] = {
        {[](const Session& s) { return well_placed(s, 4); }, [](NatalStatusState& n) { n.life_score_marriage += 2; }},
        {[](const Session& s) { return !well_placed(s, 4); },
         [](NatalStatusState& n) { n.life_score_marriage_troubles += 2; }},
        {[](const Session& s) { return well_placed(s, 6); },
         [](NatalStatusState& n) {
             n.life_score_marriage += 2;
             n.life_score_wealth += 1;
         }},
        {[](const Session& s) { return !well_placed(s, 6); },
         [](NatalStatusState& n) {
             n.life_score_marriage_troubles += 2;
             n.life_score_poverty += 1;
         }},
        {[](const Session& s) { return well_placed(s, 1); }, [](NatalStatusState& n) { n.life_score_marriage += 1; }},
        {[](const Session& s) { return !well_placed(s, 1); },
         [](NatalStatusState& n) { n.life_score_marriage_troubles += 2; }},
        {[](const Session& s) { return well_placed(s, 2); }, [](NatalStatusState& n) { n.life_score_marriage += 2; }},
        {[](const Session& s) { return !well_placed(s, 2); },
         [](NatalStatusState& n) { n.life_score_marriage_troubles += 2; }},
        {[](const Session& s) { return afflicted(s, 7); }, [](NatalStatusState& n) { n.life_score_marriage_troubles += 3; }},
        {[](const Session& s) { return afflicted(s, 8); }, [](NatalStatusState& n) { n.life_score_marriage_troubles += 2; }},
        {[](const Session& s) { return afflicted(s, 10); },
         [](NatalStatusState& n) { n.life_score_marriage_troubles += 1; }},
        {[](const Session& s) { return afflicted(s, 5); }, [](NatalStatusState& n) { n.life_score_marriage_troubles += 2; }},
        {[](const Session& s) { return !afflicted(s, 5); }, [](NatalStatusState& n) { n.life_score_marriage += 1; }},
        // Either node afflicted counts once.
        {[](const Session& s) { return afflicted(s, 12) || afflicted(s, 13); },
         [](NatalStatusState& n) { n.life_score_marriage_troubles += 3; }},
    };
    for (const LifeRule& rule : rules)
        if (rule.holds(s)) rule.add(s.natal);
}

void write_aspect_list_file(Session& s) {
    const NatalStatusState& n = s.natal;
    delete_report_file(s, "www.txt");
    append_report_text(s, "www.txt", "");
    for (int i = 1; i <= 15; ++i)
        for (int j = i + 1; j <= 16; ++j)
            append_report_line(s, "www.txt",
                               "\"" + s.planet_names[i] + "\",\"" + s.planet_names[j] + "\"," +
                                   num::data_form(n.separation_matrix[point_pair_cell(i, j)]));
}

void character_sentences(Session& s) {
    for (const CharacterRule& rule : kCharacterRules) {
        if (!rule.holds(s)) continue;
        s.current_text = rule.sentence;
        rule.writer(s);
    }
}

void life_scores_and_character_sentences(Session& s) {
    life_scores_by_state(s);
    write_aspect_list_file(s);
    character_sentences(s);
}
