// A stand-in in place of one of the program's services (its platform, its settings
// backend) for as long as an object lives: tests run the real code against a fake with
// it. Stand-ins nest; when one ends, the one before it comes back.
#pragma once

#include <utility>

template <class Service> class InPlace
{
public:
    InPlace(Service *&slot, Service &standIn)
        : m_slot(slot), m_earlier(std::exchange(slot, &standIn))
    {}
    ~InPlace() { m_slot = m_earlier; }
    InPlace(const InPlace &) = delete;
    InPlace &operator=(const InPlace &) = delete;

private:
    Service *&m_slot;
    Service *m_earlier;
};
