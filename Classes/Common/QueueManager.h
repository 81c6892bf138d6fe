// A minimal singly linked queue of opaque records, kept beside the local dispatcher.
#pragma once

// One queued record; the queue does not own what data points to.
struct node_socket {
    void* data = nullptr;
    node_socket* next = nullptr;
};

// Head and tail of a queue.
struct queue {
    node_socket* head = nullptr;
    node_socket* tail = nullptr;
};

// Appends at the tail and takes from the head; the queue owns its nodes.
class QueueManager {
public:
    QueueManager() = default;
    ~QueueManager();
    QueueManager(const QueueManager&) = delete;
    QueueManager& operator=(const QueueManager&) = delete;

    void queue_put(void* data);
    // The head's data, or null when empty (a queued null is indistinguishable: check empty()).
    void* queue_get();
    bool empty() const { return m_queue.head == nullptr; }

private:
    queue m_queue;
};
