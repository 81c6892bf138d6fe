#include "Common/QueueManager.h"

QueueManager::~QueueManager() {
    while (!empty()) queue_get();
}

// Appends a node holding data at the tail.
void QueueManager::queue_put(void* data) {
    node_socket* n = new node_socket();
    n->data = data;
    if (m_queue.tail)
        m_queue.tail->next = n;
    else
        m_queue.head = n;
    m_queue.tail = n;
}

// Unlinks the head node and returns its data; null for an empty queue.
void* QueueManager::queue_get() {
    node_socket* n = m_queue.head;
    if (!n) return nullptr;
    m_queue.head = n->next;
    if (!m_queue.head) m_queue.tail = nullptr;
    void* data = n->data;
    delete n;
    return data;
}
