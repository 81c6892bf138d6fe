/*
 * Frees the linked fight records and counts their entries; the record structs define no
 * destructors, so each delete function must walk the lists a record owns before freeing the record
 * itself.
 */
#include "Game/Fight/FightRecord.h"

namespace {
template <class T>
void deleteList(T* head) {
    while (head) {
        // Read before the delete, since the link is gone with the node.
        T* next = head->next;
        delete head;
        head = next;
    }
}

template <class T>
int countList(const T* head) {
    int n = 0;
    for (; head; head = head->next) ++n;
    return n;
}
}  // namespace

void deleteFightRecord(sc_fight* fight) {
    if (!fight) return;
    // Only the nodes are freed; the QZ_Action templates they point at belong to QZ_ActionData.
    deleteList(fight->actionList);
    deleteList(fight->fighterList);
    delete fight;
}

void deleteFightReward(p_reward* reward) {
    if (!reward) return;
    deleteList(reward->gerExpList);
    deleteList(reward->rewardList);
    delete reward;
}

void deleteFightRewards(p_reward* rewards, unsigned count) {
    if (!rewards) return;
    for (unsigned i = 0; i < count; ++i) {
        // The elements live inside the array, so only their lists are deleted one by one.
        deleteList(rewards[i].gerExpList);
        deleteList(rewards[i].rewardList);
    }
    delete[] rewards;
}

void deleteChallengeResults(p_challenge_result* results, unsigned count) {
    if (!results) return;
    for (unsigned i = 0; i < count; ++i) {
        deleteList(results[i].reward.gerExpList);
        deleteList(results[i].reward.rewardList);
    }
    delete[] results;
}

int countFighters(const p_fighter* list) { return countList(list); }
int countActions(const p_action* list) { return countList(list); }
